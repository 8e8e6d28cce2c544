#pragma once

#include "hostiface/Ergebniscodes.h"

// How processing steps merge their result codes (hostiface/Ergebniscodes.def). A step either lets the chain
// go on (the continue codes: success, errors found, only hints found) or stops it with any other code.
namespace tarq::qov2 {

// True for the codes with which a chain goes on.
bool isContinueCode(int code);

// The code of a chain after one more step: a stopping code outranks "errors found", which
// outranks "only hints", which outranks success; a stopping code once merged stays.
int mergeResultCode(int merged, int neu);

} // namespace tarq::qov2
