// What makes a shared library one of our modules: its exports, and its identity for looking up resources.
#pragma once

#include <exception>
#include <new>
#include <string_view>

#include "platform/base/user_hooks.h"

// Marks a function of a module's public header. It must also be among the EXPORTS of the module's target.
#define LUMOX_EXPORT extern "C" [[gnu::visibility("default")]]

namespace lumox {

// Each module that has resources declares one constant of this type beside its resource ids.
struct Module {
    std::string_view name;
};

// While it lives, templates, strings and pictures come from `module`. Every dialog entry opens one.
class ModuleScope {
public:
    explicit ModuleScope(Module module);
    ModuleScope(const ModuleScope&) = delete;
    ModuleScope& operator=(const ModuleScope&) = delete;
    ~ModuleScope();

private:
    Module m_outer;
};

Module CurrentModule();

// Runs the body of an export. No exception may cross into a C caller, so one becomes the export's `failure` result.
// A lack of memory is an expected failure; anything else is also shown to the user.
template <class Result, class Body>
Result GuardExport(Result failure, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return failure;
    } catch (const std::exception& error) {
        ShowMessage(error.what());
        return failure;
    }
}

}  // namespace lumox
