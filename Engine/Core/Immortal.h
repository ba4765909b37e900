#pragma once

/// A static that is never destroyed, for the tables that other statics' destructors still use at exit.
template <class T>
class TImmortal {
public:
    TImmortal() : m_Value() {}
    ~TImmortal() {}

    T& operator*() { return m_Value; }
    T* operator->() { return &m_Value; }

private:
    union {
        T m_Value;
    };
};
