#pragma once
// A stream buffer that hands its bytes to a write function in large chunks
// and remembers the first failure, so that a file can be streamed out and
// its fate known before it is published.
#include <functional>
#include <streambuf>
#include <vector>

#include "inventory/text/error.h"

namespace inventory {

class OutputBuffer : public std::streambuf {
public:
    // write: puts out all size bytes or fails.
    using WriteFunction = std::function<Status(const char* data, std::size_t size)>;

    explicit OutputBuffer(WriteFunction write) : write_(std::move(write)), buffer_(kSize) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    // Whether every byte went out, and if not, why.
    const Status& written() const { return written_; }

protected:
    int_type overflow(int_type c) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }
    // A large chunk (a writer's ready rows) goes out as it is, not copied first.
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        if (static_cast<std::size_t>(size) < kStraight) return std::streambuf::xsputn(data, size);
        if (!Drain()) return 0;
        written_ = write_(data, static_cast<std::size_t>(size));
        return written_.ok() ? size : 0;
    }

private:
    static constexpr std::size_t kSize = 256 * 1024;
    static constexpr std::size_t kStraight = 32 * 1024;

    bool Drain() {
        const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
        if (size > 0 && written_.ok()) written_ = write_(pbase(), size);
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return written_.ok();
    }

    WriteFunction write_;
    std::vector<char> buffer_;
    Status written_;
};

}  // namespace inventory
