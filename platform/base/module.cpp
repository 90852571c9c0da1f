/*
 * Keeps the current module in one global, which a scope swaps on entry and puts back on exit.
 */
#include "platform/base/module.h"

#include <utility>

namespace lumox {
namespace {

Module g_currentModule;

}  // namespace

ModuleScope::ModuleScope(Module module) : m_outer(std::exchange(g_currentModule, module)) {}

ModuleScope::~ModuleScope() {
    g_currentModule = m_outer;
}

Module CurrentModule() {
    return g_currentModule;
}

}  // namespace lumox
