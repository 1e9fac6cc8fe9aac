// Kept only so that files written against the old stand-in question still build: the real
// question is frame/elegir.hpp. Remove once nothing includes this name.
#pragma once

#include "frame/elegir.hpp"
