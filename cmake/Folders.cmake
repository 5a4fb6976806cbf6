# How a folder of sources becomes a target, and the options that every target is compiled with.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers) # descriptions name only the fields they need
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(WAREHOUSE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Everything is compiled alike, so that a precompiled header fits each target that asks for it.
add_compile_options(-fPIC)

if(WAREHOUSE_SANITIZE)
    # Linked into every target declared after this, so that each program reads its options.
    add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp)
    link_libraries(sanitizer_options)
endif()

# Gives `variable` the sources and resources in `folder`, and with RECURSE those of its subfolders.
function(folder_sources variable folder)
    set(glob GLOB)
    if(ARGV2 STREQUAL "RECURSE")
        set(glob GLOB_RECURSE)
    endif()
    file(${glob} sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Declares the library of one folder of src/, with what it may use.
function(add_folder name)
    cmake_parse_arguments(PARSE_ARGV 1 folder "" "HEADERS_OF" "USES")
    folder_sources(sources ${name} RECURSE)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${folder_USES})
    if(folder_HEADERS_OF)
        target_precompile_headers(${name} REUSE_FROM ${folder_HEADERS_OF})
    endif()
endfunction()

# The standard and Qt headers that nearly every file reads, compiled once.
set(COMMON_HEADERS <algorithm> <functional> <memory> <optional> <ranges> <variant> <vector>
                   <QDateTime> <QHash> <QPointer> <QStringList> <QVariant>)
set(WIDGET_HEADERS <QApplication> <QBoxLayout> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QTableView>)
