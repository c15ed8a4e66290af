// SPDX-License-Identifier: MIT
// writeAll on real pipes, and on writes that the preloaded write_faults
// stand-in makes fail or come back short (CTest runs this binary with it
// preloaded; a check at the start of those tests tells when it is not).
#include "output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// A pipe whose read end a thread drains into a string, after an optional pause.
class Pipe {
  public:
    Pipe()
    {
        int ends[2];
        if (::pipe(ends) != 0) std::abort();
        readEnd_ = ends[0];
        writeEnd_ = ends[1];
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe()
    {
        closeWriteEnd();
        if (reader_.joinable()) reader_.join();
        ::close(readEnd_);
    }

    [[nodiscard]] int writeEnd() const { return writeEnd_; }
    void makeNonBlocking() const
    {
        ::fcntl(writeEnd_, F_SETFL, ::fcntl(writeEnd_, F_GETFL) | O_NONBLOCK);
    }
    void startReading(std::chrono::milliseconds pause = {})
    {
        reader_ = std::thread([this, pause] {
            std::this_thread::sleep_for(pause);
            char buffer[4096];
            ssize_t got = 0;
            while ((got = ::read(readEnd_, buffer, sizeof buffer)) > 0) {
                received_.append(buffer, static_cast<std::size_t>(got));
            }
        });
    }
    // Everything written, once the write end is closed.
    std::string received()
    {
        closeWriteEnd();
        if (reader_.joinable()) reader_.join();
        return received_;
    }

  private:
    void closeWriteEnd()
    {
        if (writeEnd_ >= 0) ::close(writeEnd_);
        writeEnd_ = -1;
    }
    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::thread reader_;
    std::string received_;
};

// Compared as a whole: a difference shows as the two sizes, not a long listing.
void expectReceived(Pipe& pipe, const std::string& text)
{
    const std::string received = pipe.received();
    EXPECT_TRUE(received == text) << received.size() << " bytes arrived of " << text.size();
}

// More than a pipe holds (64 KiB), with no two 4 KiB blocks alike.
std::string longText()
{
    std::string text;
    for (int i = 0; text.size() < 300000; ++i) text += std::to_string(i) + '\n';
    return text;
}

TEST(WriteAll, WritesEverythingThroughAPipe)
{
    Pipe pipe;
    pipe.startReading();
    const std::string text = longText();
    EXPECT_EQ(writeAll(pipe.writeEnd(), text), 0);
    expectReceived(pipe, text);
}

TEST(WriteAll, WaitsWhileAFullNonBlockingPipeDrains)
{
    Pipe pipe;
    pipe.makeNonBlocking();
    pipe.startReading(std::chrono::milliseconds(200));  // the pipe fills before any read
    const std::string text = longText();
    EXPECT_EQ(writeAll(pipe.writeEnd(), text), 0);
    expectReceived(pipe, text);
}

TEST(WriteAll, NothingToWriteIsNoWrite)
{
    EXPECT_EQ(writeAll(-1, ""), 0);  // a bad descriptor is never touched
}

TEST(WriteAll, ReturnsTheErrnoOfAFailure)
{
    EXPECT_EQ(writeAll(-1, "x"), EBADF);
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(writeAll(full, "x"), ENOSPC);
    ::close(full);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(writeAll(ends[1], "x"), EPIPE);
    (void)std::signal(SIGPIPE, previous);
    ::close(ends[1]);
}

// A write of text on a pipe whose writes misbehave as faults says
// (CALL:ACTION[,CALL:ACTION...], see tests/helpers/write_faults.cpp), and
// what writeAll must make of it.
struct FaultCase {
    const char* name;
    const char* faults;
    const char* text;
    int status;            // what writeAll returns
    const char* received;  // what reaches the reader
};

class WriteAllUnderFaults : public testing::TestWithParam<FaultCase> {
  protected:
    void SetUp() override
    {
        // The stand-in, when loaded, fails this one write as told.
        injectFaults("1:eio");
        const ssize_t probe = ::write(pipe_.writeEnd(), "", 0);
        ASSERT_EQ(probe, -1) << "the write_faults library is not preloaded";
        pipe_.startReading();
    }
    void TearDown() override { ::unsetenv("WRITE_FAULTS"); }

    // Names the pipe's write end in each CALL:ACTION of faults.
    void injectFaults(const std::string& faults)
    {
        std::string spec;
        std::size_t from = 0;
        while (from <= faults.size()) {
            const std::size_t comma = std::min(faults.find(',', from), faults.size());
            if (!spec.empty()) spec += ',';
            spec += std::to_string(pipe_.writeEnd()) + ':' + faults.substr(from, comma - from);
            from = comma + 1;
        }
        ::setenv("WRITE_FAULTS", spec.c_str(), 1);
    }

    Pipe pipe_;
};

TEST_P(WriteAllUnderFaults, EndsAsExpected)
{
    const FaultCase& c = GetParam();
    injectFaults(c.faults);
    // Not an errno any case expects: the answer must be writeAll's own, not
    // one left behind by the probe in SetUp.
    errno = ENOTTY;
    EXPECT_EQ(writeAll(pipe_.writeEnd(), c.text), c.status);
    EXPECT_EQ(pipe_.received(), c.received);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WriteAllUnderFaults,
    testing::Values(FaultCase{"interrupted_writes_are_retried", "1:eintr,2:eintr", "one line\n", 0,
                              "one line\n"},
                    FaultCase{"short_writes_are_finished", "1:short,2:short,3:short",
                              "2026-12-27 w52 Sun  \n", 0, "2026-12-27 w52 Sun  \n"},
                    FaultCase{"a_full_pipe_is_waited_on", "1:eagain,2:eagain-eintr", "abc", 0,
                              "abc"},
                    FaultCase{"a_failure_stops_after_what_was_written", "1:short,2:enospc", "abcd",
                              ENOSPC, "ab"},
                    FaultCase{"a_write_without_progress_gives_up", "1:zero", "abc", EIO, ""},
                    FaultCase{"a_failed_wait_is_reported", "1:eagain-enomem", "abc", ENOMEM, ""}),
    [](const testing::TestParamInfo<FaultCase>& row) { return std::string(row.param.name); });

}  // namespace
