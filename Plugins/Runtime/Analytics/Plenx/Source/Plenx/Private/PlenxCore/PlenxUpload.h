#pragma once

#include <functional>

#include "Core/Http.h"
#include "PlenxCore/PlenxQueue.h"

/// The ingestion service's address: a non-empty endpoint (scheme and host) stands in for the service's own, which is
/// made from the environment and the domain. Nothing while any piece is missing, so that nothing is sent anywhere.
std::optional<FString> BuildPlenxEndpoint(std::string_view Environment, std::string_view Domain,
                                          std::string_view Endpoint, std::string_view Title,
                                          std::string_view PlatformAccountId);

/// Sends the queued records as one batch at a time and decides from the reply whether the batch is done, goes again
/// at the next upload or is dropped. Problems are reported back to the service as processor_error records, through
/// the recorder, which queues them behind whatever waits.
class FPlenxUpload {
public:
    using FErrorRecorder = std::function<void(const FString& Text, int32 Reason, const FString& FailedEvents)>;

    FPlenxUpload(FString Ticket, FErrorRecorder RecordError);

    std::vector<FPlenxRecord>& GetQueue() { return m_State->Queue; }
    bool IsUploading() const { return !m_State->InFlight.empty(); }

    /// Sends what waits, unless an upload is under way; without an address the records stay queued until one exists.
    void Flush(const std::optional<FString>& EndpointUrl);

    /// One letter or two for each type in the records, as the service's error reports name them.
    static FString GetFailedEventsSummary(std::span<const FPlenxRecord> Records);

private:
    struct FState {
        FString Ticket;
        FErrorRecorder RecordError;
        std::vector<FPlenxRecord> Queue;
        std::vector<FPlenxRecord> InFlight;
        bool bReportRequestFailure = true;

        void OnProcessRequestComplete(const FHttpResponse& Response);
        void PutBack();
    };

    // Shared with the request's completion, which finds nothing once the upload is gone.
    std::shared_ptr<FState> m_State;
};
