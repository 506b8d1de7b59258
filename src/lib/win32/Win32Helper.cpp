/*
 * Makes one makeApplicationSingleton call on a freshly created facade, turning a null factory
 * result into an exception and the 1/0 code into a bool.
 */
#include "lib/win32/Win32Helper.h"

#include "lib/util/NullPointerError.h"
#include "lib/win32/Win32Factory.h"

namespace dunmerrow::lib::win32 {

bool Win32Helper::makeSingleInstance(const std::string& name) {
    auto facade = Win32Factory::create();
    if (!facade) {
        throw util::NullPointerError("Win32Factory.create()");
    }
    return facade->makeApplicationSingleton(name) != 0;
}

}  // namespace dunmerrow::lib::win32
