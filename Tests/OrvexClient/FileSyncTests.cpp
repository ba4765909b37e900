/*
 * Downloads a stored file in chunks through the client's file storage service into a temporary
 * directory on disk. The server describes the file with its checksum and size, then serves the
 * requested ranges, and can be told to refuse an offset or to corrupt replies. Sync runs one
 * synchronisation to its end, and tests then look at the result, the files left on disk and the
 * ranges requested. The finished file is named after the slug and checksum, with ".temp" added
 * while it is incomplete.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Core/TemporaryDirectory.h"
#include "Support/Client/ClientFixture.h"
#include "Support/Client/Values.h"
#include "orvex/services/FileStorageService.h"

namespace fs = std::filesystem;
using namespace orvex;
using testing::ElementsAre;

namespace {

// Gives the 16 bytes of the digest as 32 lower-case hex digits.
std::string Md5(std::string_view bytes) {
    unsigned char digest[16];
    EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Contents(const fs::path& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

// Puts the library's file interface on top of a binary stream. Results are error numbers, so 0
// means success.
class DiskFile final : public apiframework::File {
public:
    DiskFile(const fs::path& path, std::ios::openmode mode)
        : File(path.string()), stream_(path, mode | std::ios::binary) {}
    int write(std::span<const std::uint8_t> bytes) override {
        // The negation turns a failed stream into 1 and a good one into 0.
        return !stream_.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    }
    int close() override { return stream_.close(), 0; }

private:
    int status() override { return 0; }
    // Asks the file system by path rather than the stream, so the position in the stream does not
    // matter.
    int querySize(std::uint64_t& size) override { return size = fs::file_size(getPath()), 0; }

    std::fstream stream_;
};

// Maps the library's directory calls to a temporary folder. Apart from a missing file and a failed
// removal, errors of the file system appear as exceptions, not as return values.
struct DiskDirectory final : apiframework::Directory {
    int open(std::string_view name, std::shared_ptr<apiframework::File>& file) override {
        if (!fs::exists(root / name)) return kNoSuchFile;
        return file = std::make_shared<DiskFile>(root / name, std::ios::in), 0;
    }
    int openForWriting(std::string_view name, WriteMode mode, std::shared_ptr<apiframework::File>& file) override {
        // Append continues a partial download, while the other mode empties the file for a fresh
        // start.
        return file =
                   std::make_shared<DiskFile>(root / name, mode == WriteMode::Append ? std::ios::app : std::ios::out),
               0;
    }
    int rename(std::string_view from, std::string_view to) override { return fs::rename(root / from, root / to), 0; }
    int remove(std::string_view name) override { return !fs::remove(root / name); }
    int md5(std::string_view name, string& checksum) override { return checksum = Md5(Contents(root / name)), 0; }

    // The folder must be declared before root, which takes its path, and it lives as long as this
    // object.
    FTemporaryDirectory folder;
    const fs::path root = folder.Path();
};

class FileSync : public ClientFixture {
protected:
    FileSync() {
        Describe("map", checksum);
        server.On("GET /blob", [this](const LoopbackServer::Received& request) {
            // The array size of "bytes=" includes the final NUL, so one is taken off to skip six
            // characters. For "bytes=100-199" the number ends at the dash, which gives 100.
            const std::size_t first = std::stoul(request.headers.at("range").substr(std::size("bytes=") - 1));
            // The HTTP server cuts the requested range out of the body.
            return LoopbackServer::Reply{.status = first == refusedOffset ? 503 : 206,
                                         .body = corruptReplies-- > 0 ? std::string(content.size(), '?') : content};
        });
    }

    // The default size is that of content, 120 + 130 bytes; a test passes another to make the
    // record disagree with the data.
    void Describe(std::string_view slug, std::string_view md5, std::size_t size = 250) {
        server.On("GET /file_storage/map", 200,
                  fmt::format("{{'slug':'{}','md5_checksum':'{}','file_size':{},'download_url':'{}/blob'}}", slug, md5,
                              size, server.Url()));
    }

    FileStorageSyncResult Sync() {
        std::optional<FileStorageSyncResult> result;
        // Chunks of 100 split the 250 bytes into three requests. The result is copied out of the
        // callback because Sync returns it later.
        EXPECT_TRUE(client->getFileStorageService()->sync("map", directory, 100, [&](auto& given) { result = given; }));
        RunUntil([&] { return result.has_value(); });
        return *result;
    }

    std::vector<std::string> Ranges() const {
        std::vector<std::string> ranges;
        for (const auto& request : server.Requests()) {
            // Requests for the record itself are left out, so an up-to-date file adds nothing
            // here.
            if (request.target == "/blob") ranges.push_back(request.headers.at("range"));
        }
        return ranges;
    }

    const std::string content = std::string(120, 'a') + std::string(130, 'b');
    const std::string checksum = Md5(content);
    const std::shared_ptr<DiskDirectory> directory = std::make_shared<DiskDirectory>();
    // Built from checksum and directory, which therefore have to be declared earlier.
    const fs::path synced = directory->root / ("map." + checksum), temporary = synced.string() + ".temp";
    // Converted to an unsigned size, -1 is the largest value, so no range starts there and nothing
    // is refused by default.
    std::atomic<std::size_t> refusedOffset = -1;
    std::atomic<int> corruptReplies = 0;
};

}  // namespace

TEST_F(FileSync, ACutOffDownloadResumesAndIsThenCurrent) {
    refusedOffset = 100;
    EXPECT_EQ(Sync().error, FileStorageSyncError::ChunkRequestFailed);
    // The first chunk stays on disk after the refusal, and its length tells the next run to go on
    // at byte 100.
    EXPECT_EQ(fs::file_size(temporary), 100u);

    refusedOffset = -1;
    EXPECT_EQ(Sync().error, FileStorageSyncError::None);
    // This third run finds the file complete, which is why the list below has no further ranges.
    // The last range asks up to 299, though just 50 bytes are left.
    EXPECT_EQ(std::string(Sync().path), synced.filename());
    EXPECT_EQ(Contents(synced), content);
    EXPECT_THAT(Ranges(), ElementsAre("bytes=0-99", "bytes=100-199", "bytes=100-199", "bytes=200-299"));
}

TEST_F(FileSync, AnOversizedOrCorruptDownloadStartsOver) {
    // At 300 bytes the leftover is longer than the 250 of the record, so it cannot be resumed.
    std::ofstream(temporary) << std::string(300, 'x');
    corruptReplies = 1;

    EXPECT_EQ(Sync().error, FileStorageSyncError::None);
    EXPECT_EQ(Contents(synced), content);
    EXPECT_FALSE(fs::exists(temporary));
    // One corrupt chunk among the first three spoils the checksum, and the same run fetches all
    // three again.
    EXPECT_EQ(Ranges().size(), 6u);
}

TEST_F(FileSync, ARecordThatCannotBeTrustedFailsTheSlug) {
    // The checksum becomes part of a file name, so one with path separators ends in FileError. A
    // record for another slug is refused as well, and a size of 249 fails at the first chunk
    // because the data has 250 bytes.
    const struct {
        const char *slug, *md5;
        std::size_t size;
        FileStorageSyncError error;
    } cases[] = {
        {"map", "/../../escaped", 250, FileStorageSyncError::FileError},
        {"other", "0", 250, FileStorageSyncError::ItemRequestFailed},
        {"map", "0", 249, FileStorageSyncError::ChunkRequestFailed},
    };
    for (const auto& each : cases) {
        Describe(each.slug, each.md5, each.size);
        EXPECT_EQ(Sync().error, each.error) << each.slug << " " << each.md5;
    }
    // Of the three records, only the one with the wrong size got as far as asking for data.
    EXPECT_EQ(Ranges().size(), 1u);
}
