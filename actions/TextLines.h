#pragma once

#include <span>
#include <string_view>

#include "platform/Screen.h"

// A narrative text as its lines; an empty line is a real empty line.
using TextLines = std::span<const std::string_view>;
