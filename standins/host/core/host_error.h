// How anything in the host gives up.
#pragma once

#include <stdexcept>

namespace lumox::host {

// Its text is the one line that the user reads.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace lumox::host
