set(VALTORIA_COMMON_HEADERS <cmake/Precompiled.h>)

# The settled headers that most of the game and its tests include.
set(VALTORIA_GAME_HEADERS
    <engine/effects/ParticleSystem.h> <engine/layout/Layout.h> <engine/scene/Director.h> <engine/scene/Label.h>
    <engine/scene/Sprite.h> <engine/widgets/Button.h> <src/App.h> <src/Common/NumberFont.h> <src/Common/TimerCallFunc.h>
    <src/Model/EnterThemeReply.h> <src/Model/ThemeInfo.h> <src/Network/Socket.h> <src/UI/common/CCSNode.h>
    <src/UI/common/Scene.h> <src/config/Economy.h>)

# valtoria_library(name [FOLDERS sub...] [EXCLUDE regex] [HOT] [LINKS target...] [PRIVATE_LINKS target...]
#                  [HEADERS <header>...])
#
# A static library of every source below the current folder (or below FOLDERS), main.cpp files left out.
# HOT code is optimised in every preset, because tests spend their time in it. HEADERS are precompiled.
function(valtoria_library name)
    cmake_parse_arguments(ARG "HOT" "EXCLUDE" "FOLDERS;LINKS;PRIVATE_LINKS;HEADERS" ${ARGN})
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS .)
    endif()
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC fmt::fmt Threads::Threads ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    target_precompile_headers(${name} PRIVATE ${VALTORIA_COMMON_HEADERS} ${ARG_HEADERS})
    if(ARG_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
endfunction()

# valtoria_program(name source library...): a program in bin/.
function(valtoria_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
