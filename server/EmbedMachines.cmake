# Writes MachineFiles.cpp, which holds the text of each of FILES.
foreach(path ${FILES})
    cmake_path(GET path STEM name)
    file(READ ${path} text)
    string(APPEND entries "        {\"${name}\", R\"json(${text})json\"},\n")
endforeach()
file(WRITE MachineFiles.cpp "#include \"server/slots/Catalog.h\"

std::vector<server::MachineFile> server::builtInMachineFiles() {
    return {
${entries}    };
}
")
