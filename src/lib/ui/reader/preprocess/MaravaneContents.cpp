// The offline contents builder: maravane-contents <input folder> <output folder>
#include <iostream>
#include <string>
#include <vector>

#include "lib/ui/reader/preprocess/XmlProcDriver.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return dunmerrow::lib::ui::reader::preprocess::XmlProcDriver::main(args, std::cout, std::cerr);
}
