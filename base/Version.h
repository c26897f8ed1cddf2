#pragma once

#include <QString>

// The program's version as the student reads it ("2.2"): the project's version in the top
// CMakeLists.txt, the one place it is written, which the build hands to Version.cpp.
namespace Version {

QString text();

} // namespace Version
