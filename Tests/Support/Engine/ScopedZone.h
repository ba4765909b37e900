#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Puts the process in a time zone for a scope, whatever zone the machine is in.
class FScopedZone {
public:
    explicit FScopedZone(const char* Zone) {
        if (const char* Given = std::getenv("TZ")) m_Before = Given;
        setenv("TZ", Zone, 1);
        tzset();
    }
    FScopedZone(const FScopedZone&) = delete;
    FScopedZone& operator=(const FScopedZone&) = delete;
    ~FScopedZone() {
        if (m_Before) {
            setenv("TZ", m_Before->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_Before;
};
