#pragma once

#include <cstdint>

#include "apiframework/Memory.h"

namespace apiframework {

/// A sink and source of bytes. Writes append; reads advance a position of their own.
class BaseStream {
public:
    virtual ~BaseStream() = default;

    virtual bool putByte(std::uint8_t byte) = 0;
    virtual std::size_t write(const void* bytes, std::size_t count) = 0;
    /// Copies up to `count` bytes and returns how many it copied.
    virtual std::size_t read(void* destination, std::size_t count) = 0;

    /// All the bytes of the stream, read or not.
    virtual std::size_t size() const = 0;
    /// The bytes not read yet.
    virtual std::size_t remaining() const = 0;
    /// Null when the stream is empty.
    virtual const std::uint8_t* data() const = 0;
    /// Makes room for `count` more bytes.
    virtual void reserve(std::size_t count) = 0;

    /// Reads without copying: the next `count` bytes, valid until the next write. There must be that many left.
    virtual const std::uint8_t* consume(std::size_t count) = 0;
};

/// A stream over a byte vector, which the caller keeps alive.
class Stream final : public BaseStream {
public:
    explicit Stream(Bytes& bytes) : bytes_(&bytes) {}

    bool putByte(std::uint8_t byte) override;
    std::size_t write(const void* bytes, std::size_t count) override;
    std::size_t read(void* destination, std::size_t count) override;
    std::size_t size() const override { return bytes_->size(); }
    std::size_t remaining() const override;
    const std::uint8_t* data() const override { return bytes_->empty() ? nullptr : bytes_->data(); }
    void reserve(std::size_t count) override { bytes_->reserve(size() + count); }
    const std::uint8_t* consume(std::size_t count) override;

private:
    std::size_t readPosition_ = 0;
    Bytes* bytes_;
};

/// Only counts what is written, so that an encoder can learn its output's size first.
class CounterStream final : public BaseStream {
public:
    bool putByte(std::uint8_t byte) override { return write(&byte, 1) == 1; }
    std::size_t write(const void* bytes, std::size_t count) override;
    std::size_t read(void*, std::size_t) override { return 0; }
    std::size_t size() const override { return count_; }
    std::size_t remaining() const override { return 0; }
    const std::uint8_t* data() const override { return nullptr; }
    void reserve(std::size_t) override {}
    const std::uint8_t* consume(std::size_t) override { return nullptr; }

private:
    std::size_t count_ = 0;
};

}  // namespace apiframework
