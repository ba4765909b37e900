// Sends many large bodies at once to a running talvorn-backend, from two loopback addresses, and says how each was
// answered: the load under which the back end's peak memory is measured (docs/performance.md).
//
//   talvorn-body-load -port=N -apikey=HEX [-shape=S] [-count=N] [-to=data|auth|every] [-addresses=N] [-pid=N]
//
// Every shape is as large as its kind of body may be: 8 MiB, the largest a request may bring, but for `waiting`
// (1 MiB, the largest that once waited for room; larger ones were told busy at once) and `free` (64 KiB, the largest
// that takes none). Shapes:
//   zeros    a JSON list of 0
//   nulls    a compact list of nulls
//   trues    a compact list of trues
//   lists    a compact list of empty lists
//   waiting  a compact list of trues, of 1 MiB
//   free     a compact list of trues, of 64 KiB
// `-to=data` calls get_online_game_data with the list as the records that the game holds (refused for its shape once
// read); `-to=auth` signs in with the list beside the device's id. `-to=every` sends the list beside nothing else to
// every server function (the first `-count=` of them, when given), one after another, first without an access token
// and then with one of a new account, and with `-pid=` of the back end says what it held after each round and once
// idle a few seconds after.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LocalBackend.h"

namespace {

using FClock = std::chrono::steady_clock;

constexpr size_t Largest = 8 << 20;
constexpr size_t LargestWaiting = 1 << 20;
constexpr size_t LargestFree = 64 << 10;

struct FShape {
    std::string_view Name;
    bool bJson;
    size_t Bytes;
    /// One item of the list, as it is written.
    std::string_view Item;
};

constexpr FShape Shapes[] = {
    {"zeros", true, Largest, "0,"},
    {"nulls", false, Largest, "\x01"},
    {"trues", false, Largest, "\x02"},
    {"lists", false, Largest, std::string_view("\x50\x00", 2)},
    {"waiting", false, LargestWaiting, "\x02"},
    {"free", false, LargestFree, "\x02"},
};

struct FOptions {
    int Port = 0;
    std::string ApiKey;
    const FShape* Shape = &Shapes[0];
    /// 64 bodies at once, or every function, when not given.
    int Count = 0;
    bool bAuth = false;
    bool bEvery = false;
    int Addresses = 2;
    int Pid = 0;
};

std::optional<FOptions> ReadOptions(int Count, char** Arguments) {
    FOptions Options;
    for (int Index = 1; Index < Count; ++Index) {
        const std::string_view Argument = Arguments[Index];
        const size_t Equals = Argument.find('=');
        if (!Argument.starts_with('-') || Equals == Argument.npos) return std::nullopt;
        const std::string_view Key = Argument.substr(1, Equals - 1);
        const std::string Value(Argument.substr(Equals + 1));
        if (Key == "port") {
            Options.Port = std::atoi(Value.c_str());
        } else if (Key == "apikey") {
            Options.ApiKey = Value;
        } else if (Key == "count") {
            Options.Count = std::atoi(Value.c_str());
        } else if (Key == "addresses") {
            Options.Addresses = std::atoi(Value.c_str());
        } else if (Key == "pid") {
            Options.Pid = std::atoi(Value.c_str());
        } else if (Key == "to" && (Value == "data" || Value == "auth" || Value == "every")) {
            Options.bAuth = Value == "auth";
            Options.bEvery = Value == "every";
        } else if (Key == "shape") {
            Options.Shape = nullptr;
            for (const FShape& Shape : Shapes) {
                if (Shape.Name == Value) Options.Shape = &Shape;
            }
            if (!Options.Shape) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (Options.Count == 0 && !Options.bEvery) Options.Count = 64;
    if (Options.Port <= 0 || Options.ApiKey.empty() || Options.Count < 0 || Options.Addresses < 1 ||
        Options.Addresses > 250)
        return std::nullopt;
    return Options;
}

void AppendBigEndian(std::string& Bytes, uint32_t Number) {
    for (int Shift = 24; Shift >= 0; Shift -= 8) Bytes += char((Number >> Shift) & 0xFF);
}

void AppendCompactText(std::string& Bytes, std::string_view Text) {
    Bytes += '\x30';
    Bytes += char(Text.size());
    Bytes += Text;
}

/// The body, exactly `Shape.Bytes` long: to `get_online_game_data` but when `bAuth` or `bAlone`, where the list is
/// beside only the device's id, or beside nothing.
std::string Body(const FShape& Shape, bool bAuth, int Index, bool bAlone = false) {
    const std::string Device = "body-load-" + std::to_string(Index);
    std::string Bytes;
    Bytes.reserve(Shape.Bytes);
    if (Shape.bJson) {
        Bytes = bAlone  ? R"({"pad":[)"
                : bAuth ? R"({"UUID":")" + Device + R"(","pad":[)"
                        : R"({"m_OnlineDataContainer":{"m_Gear":[)";
        const std::string_view End = bAuth || bAlone ? "0]}" : "0]}}";
        while (Bytes.size() + Shape.Item.size() + End.size() <= Shape.Bytes) Bytes += Shape.Item;
        // The bytes short of the size are spaces, which JSON allows between its tokens.
        Bytes.append(Shape.Bytes - End.size() - Bytes.size(), ' ');
        Bytes += End;
        return Bytes;
    }
    // A map of one or two members: the list, and the device's id when signing in.
    Bytes += '\x60';
    Bytes += char(bAuth ? 2 : 1);
    if (bAlone) {
        AppendCompactText(Bytes, "pad");
    } else if (bAuth) {
        AppendCompactText(Bytes, "UUID");
        AppendCompactText(Bytes, Device);
        AppendCompactText(Bytes, "pad");
    } else {
        AppendCompactText(Bytes, "m_OnlineDataContainer");
        Bytes += '\x60';
        Bytes += char(1);
        AppendCompactText(Bytes, "m_Gear");
    }
    const size_t Room = Shape.Bytes - Bytes.size() - 5;
    const size_t Items = Room / Shape.Item.size();
    // What an item does not fill is one null more.
    const size_t Nulls = Room - Items * Shape.Item.size();
    Bytes += '\x52';
    AppendBigEndian(Bytes, uint32_t(Items + Nulls));
    for (size_t Item = 0; Item < Items; ++Item) Bytes += Shape.Item;
    Bytes.append(Nulls, '\x01');
    return Bytes;
}

std::string Request(const FOptions& Options, int Index) {
    const std::string Content = Body(*Options.Shape, Options.bAuth, Index);
    const char* Head = Options.bAuth ? "POST /auth" : "PUT /ssc/invoke/get_online_game_data";
    const char* Type = Options.Shape->bJson ? "application/json" : "application/x-zq-binary";
    return std::string(Head) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nx-orvex-api-key: " + Options.ApiKey +
           "\r\nContent-Type: " + Type + "\r\nContent-Length: " + std::to_string(Content.size()) +
           "\r\nConnection: close\r\n\r\n" + Content;
}

/// The connection, from `From`, or -1.
int Connect(const char* From, int Port) {
    const int Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in Local{.sin_family = AF_INET};
    ::inet_pton(AF_INET, From, &Local.sin_addr);
    sockaddr_in Server{.sin_family = AF_INET, .sin_port = htons(uint16_t(Port))};
    ::inet_pton(AF_INET, "127.0.0.1", &Server.sin_addr);
    if (::bind(Socket, reinterpret_cast<sockaddr*>(&Local), sizeof Local) != 0 ||
        ::connect(Socket, reinterpret_cast<sockaddr*>(&Server), sizeof Server) != 0) {
        ::close(Socket);
        return -1;
    }
    return Socket;
}

/// Sends as much of the bytes as the peer takes: one answered early stops reading, and its answer is still there to
/// be read.
void SendAll(int Socket, std::string_view Bytes) {
    for (size_t Sent = 0; Sent < Bytes.size();) {
        const ssize_t Count = ::send(Socket, Bytes.data() + Sent, Bytes.size() - Sent, MSG_NOSIGNAL);
        if (Count <= 0) break;
        Sent += size_t(Count);
    }
}

/// The status line of the answer, or what went wrong instead.
std::string Exchange(int Socket, std::string_view Bytes) {
    SendAll(Socket, Bytes);
    std::string Reply;
    char Buffer[4096];
    while (Reply.find("\r\n") == Reply.npos) {
        const ssize_t Count = ::recv(Socket, Buffer, sizeof Buffer, 0);
        if (Count <= 0) return Reply.empty() ? "closed unanswered" : Reply;
        Reply.append(Buffer, size_t(Count));
    }
    return Reply.substr(0, Reply.find("\r\n"));
}

/// The whole answer, status line, head and body, of a request on a new connection.
std::string Ask(int Port, std::string_view Bytes) {
    const int Socket = Connect("127.0.0.1", Port);
    if (Socket < 0) return {};
    SendAll(Socket, Bytes);
    std::string Reply;
    char Buffer[4096];
    for (ssize_t Count = 0; (Count = ::recv(Socket, Buffer, sizeof Buffer, 0)) > 0;)
        Reply.append(Buffer, size_t(Count));
    ::close(Socket);
    return Reply;
}

/// The text of the first "token" member of a JSON answer.
std::string TokenIn(const std::string& Reply) {
    const size_t Key = Reply.find(R"("token":")");
    if (Key == Reply.npos) return {};
    const size_t Start = Key + 9;
    return Reply.substr(Start, Reply.find('"', Start) - Start);
}

/// The access token of a new account.
std::string SignIn(const FOptions& Options) {
    const auto Post = [&](std::string_view Path, const std::string& Body) {
        return Ask(Options.Port, std::string("POST ") + std::string(Path) +
                                     " HTTP/1.1\r\nHost: 127.0.0.1\r\nx-orvex-api-key: " + Options.ApiKey +
                                     "\r\nContent-Type: application/json\r\nAccept: application/json\r\n"
                                     "Content-Length: " +
                                     std::to_string(Body.size()) + "\r\nConnection: close\r\n\r\n" + Body);
    };
    const std::string Auth = TokenIn(Post("/auth", R"({"UUID":"body-load-every"})"));
    return Auth.empty() ? std::string() : TokenIn(Post("/access", R"({"auth_token":")" + Auth + R"("})"));
}

/// What the process holds of the machine's memory, in MiB.
long ResidentMiB(int Pid) {
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    for (std::string Line; std::getline(Status, Line);) {
        if (Line.starts_with("VmRSS:")) return std::atol(Line.c_str() + 6) >> 10;
    }
    return -1;
}

/// Sends the body to every server function, one after another, without a token and then with one.
int SendToEvery(const FOptions& Options) {
    const std::string Content = Body(*Options.Shape, false, 0, true);
    const char* Type = Options.Shape->bJson ? "application/json" : "application/x-zq-binary";
    std::vector<std::string> Functions;
    for (const FString& Pattern : FLocalBackend::GetRoutePatterns()) {
        if (Pattern.starts_with("* /ssc/invoke/")) Functions.push_back(Pattern.substr(2));
    }
    if (Options.Count > 0 && size_t(Options.Count) < Functions.size()) Functions.resize(size_t(Options.Count));
    const std::string Token = SignIn(Options);
    if (Token.empty()) {
        std::fputs("could not sign in\n", stderr);
        return 1;
    }
    if (Options.Pid) std::printf("before: %ld MiB\n", ResidentMiB(Options.Pid));
    for (const bool bSigned : {false, true}) {
        std::map<std::string, int> Tally;
        const FClock::time_point Start = FClock::now();
        for (const std::string& Path : Functions) {
            const std::string Head =
                "PUT " + Path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nx-orvex-api-key: " + Options.ApiKey +
                (bSigned ? "\r\nx-orvex-access-token: " + Token : "") + "\r\nContent-Type: " + Type +
                "\r\nContent-Length: " + std::to_string(Content.size()) + "\r\nConnection: close\r\n\r\n";
            const int Socket = Connect("127.0.0.1", Options.Port);
            ++Tally[Socket < 0 ? "not connected" : Exchange(Socket, Head + Content)];
            if (Socket >= 0) ::close(Socket);
        }
        std::printf("%zu functions, %s, %zu bytes (%.*s), in %.1f s:\n", Functions.size(),
                    bSigned ? "signed in" : "without a token", Content.size(), int(Options.Shape->Name.size()),
                    Options.Shape->Name.data(), std::chrono::duration<double>(FClock::now() - Start).count());
        for (const auto& [Status, Times] : Tally) std::printf("  %4d  %s\n", Times, Status.c_str());
        if (Options.Pid) std::printf("after: %ld MiB\n", ResidentMiB(Options.Pid));
    }
    if (Options.Pid) {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        std::printf("idle 5 s after: %ld MiB\n", ResidentMiB(Options.Pid));
    }
    return 0;
}

}  // namespace

int main(int Count, char** Arguments) {
    const std::optional<FOptions> Options = ReadOptions(Count, Arguments);
    if (!Options) {
        std::fputs(
            "talvorn-body-load -port=N -apikey=HEX [-shape=zeros|nulls|trues|lists|waiting|free] [-count=64] "
            "[-to=data|auth|every] [-addresses=2] [-pid=N]\n",
            stderr);
        return 2;
    }
    if (Options->bEvery) return SendToEvery(*Options);
    std::vector<std::string> Requests;
    for (int Index = 0; Index < Options->Count; ++Index) Requests.push_back(Request(*Options, Index));

    // Every connection is made before any sends, so that all the bodies arrive at once.
    std::vector<std::string> From;
    std::vector<int> Sockets;
    for (int Index = 0; Index < Options->Count; ++Index) {
        From.push_back("127.0.0." + std::to_string(2 + Index % Options->Addresses));
        Sockets.push_back(Connect(From.back().c_str(), Options->Port));
    }
    std::vector<std::string> Statuses(Requests.size());
    std::atomic<bool> bGo = false;
    std::vector<std::thread> Senders;
    for (size_t Index = 0; Index < Requests.size(); ++Index) {
        Senders.emplace_back([&, Index] {
            while (!bGo) std::this_thread::yield();
            Statuses[Index] = Sockets[Index] < 0 ? "not connected" : Exchange(Sockets[Index], Requests[Index]);
            if (Sockets[Index] >= 0) ::close(Sockets[Index]);
        });
    }
    const FClock::time_point Start = FClock::now();
    bGo = true;
    for (std::thread& Sender : Senders) Sender.join();
    const double Seconds = std::chrono::duration<double>(FClock::now() - Start).count();

    std::map<std::string, int> Tally;
    for (size_t Index = 0; Index < Statuses.size(); ++Index) {
        std::printf("%3zu from %s: %s\n", Index, From[Index].c_str(), Statuses[Index].c_str());
        ++Tally[Statuses[Index]];
    }
    std::printf("%d bodies of %zu bytes (%.*s) to %s in %.2f s:\n", Options->Count, Options->Shape->Bytes,
                int(Options->Shape->Name.size()), Options->Shape->Name.data(),
                Options->bAuth ? "/auth" : "get_online_game_data", Seconds);
    for (const auto& [Status, Times] : Tally) std::printf("  %4d  %s\n", Times, Status.c_str());
    return 0;
}
