#pragma once
#include <string>

namespace platform {

class CommandLine {
public:
    virtual ~CommandLine() = default;
    // The whole command line as the system holds it, program path first.
    virtual std::string Text() = 0;
};

}  // namespace platform
