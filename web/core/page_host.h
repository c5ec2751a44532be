// HostPage: the page the C API's core tells what happens (page_api.h).
//
// The browser edition's module defines it in page_imports.cpp, on the
// functions page_imports.js gives; a native program that calls the C API
// (its tests, its fuzz target) defines one of its own. The page lives as
// long as the program.
#pragma once

#include "web/core/page_events.h"

namespace vorn {

PageEvents& HostPage();

}  // namespace vorn
