#pragma once

#include <memory>

#include "Core/CoreTypes.h"

class FFaults;
class FFrontDoor;
class FService;
struct FArrivedRequest;

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

/// Carries the service over HTTP on loopback, from its construction to its destruction.
class FHttpServer {
public:
    static constexpr const char* Host = "127.0.0.1";

    /// Throws `std::runtime_error` when the port cannot be had.
    FHttpServer(FService& Service, FFaults& Faults, int32 Port);
    /// Finishes the requests under way.
    ~FHttpServer();

    int32 GetPort() const;

private:
    class FRequestServer;

    void Configure();
    /// What of the reply the peer has not yet taken.
    FString Serve(FArrivedRequest Request);
    void Handle(const httplib::Request& Request, httplib::Response& Response);
    void Dispatch(const httplib::Request& Request, httplib::Response& Response);

    FService& m_Service;
    FFaults& m_Faults;
    std::unique_ptr<FRequestServer> m_Server;
    std::unique_ptr<FFrontDoor> m_Door;
};
