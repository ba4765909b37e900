#pragma once

#include "Object/Object.h"

/// One entry for each value of an enumeration that closes with MAX. Content gives the entries in order, or by the
/// values' names: `{ Head = "/Game/Anims/HitHead" }`.
template <class T, class E>
struct TEnumTable : std::array<T, EnumIndex(E::MAX)> {
    using FEntries = std::array<T, EnumIndex(E::MAX)>;

    /// For a value that is known to be below MAX.
    T& operator[](E Value) { return this->at(static_cast<size_t>(Value)); }

    /// A default entry for MAX, which content can name too.
    const T& Get(E Value) const {
        static const T Missing{};
        return static_cast<size_t>(Value) < this->size() ? this->at(static_cast<size_t>(Value)) : Missing;
    }
};

class FEnumTableType final : public FType {
public:
    FEnumTableType(const FEnum& Enum, const FType& Entries) : m_Enum(Enum), m_Entries(Entries) {}
    bool Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const override;
    FJsonValue Write(const void* Source, EWriteTarget Target) const override { return m_Entries.Write(Source, Target); }
    bool HoldsReferences() const override { return m_Entries.HoldsReferences(); }
    void VisitReferences(void* Value, FReferenceVisitor& Visitor) const override {
        m_Entries.VisitReferences(Value, Visitor);
    }

private:
    const FEnum& m_Enum;
    const FType& m_Entries;
};

template <class T, class E>
struct TTypeOf<TEnumTable<T, E>> {
    static const FType& Get() {
        static const FEnumTableType Type(DescribeEnum(E()), TypeOf<typename TEnumTable<T, E>::FEntries>());
        return Type;
    }
};
