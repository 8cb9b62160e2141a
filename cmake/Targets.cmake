# How a folder becomes a library. Headers are included by their path below src/.

# Parsing Qt's headers is most of the work of compiling a file, so all targets share two precompiled sets.
function(_pelora_add_header_set name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;HEADERS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <chrono> <deque> <functional> <map> <memory> <optional> <vector>
        <QAbstractListModel> <QCoreApplication> <QDateTime> <QDebug> <QHash> <QPointer> <QUrl> <QVariant>
        ${arg_HEADERS})
endfunction()

_pelora_add_header_set(headers_core LINKS Qt6::Core)
_pelora_add_header_set(headers_quick LINKS Qt6::Quick HEADERS <QQmlEngine> <QQuickItem> <QQuickWindow> <QTcpSocket>)

# The files below the given folders (or the current one) that match one of the patterns.
function(_pelora_files out folders)
    if(NOT folders)
        set(folders .)
    endif()
    set(globs)
    foreach(folder IN LISTS folders)
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        foreach(pattern IN LISTS ARGN)
            cmake_path(APPEND folder ${pattern} OUTPUT_VARIABLE glob)
            list(APPEND globs ${glob})
        endforeach()
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${globs})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# pelora_add_library(<name> [QUICK] [FOLDERS <folder>...] [SOURCES <file>...] LINKS <target>...)
# QUICK is for a library that links Qt Quick. Without SOURCES it is made of all that the folders hold.
function(pelora_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK" "" "FOLDERS;SOURCES;LINKS")
    if(NOT arg_SOURCES)
        _pelora_files(arg_SOURCES "${arg_FOLDERS}" *.cpp *.h)
        list(REMOVE_ITEM arg_SOURCES main.cpp)
    endif()
    # AUTOMOC overlooks a new header until one of the folder's CMake files changes, so the list is made one.
    file(CONFIGURE OUTPUT ${name}_sources.cmake CONTENT "# ${arg_SOURCES}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cmake)

    qt_add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(arg_QUICK)
        target_link_libraries(${name} PUBLIC Qt6::Quick)
        target_precompile_headers(${name} REUSE_FROM headers_quick)
    else()
        target_precompile_headers(${name} REUSE_FROM headers_core)
    endif()
endfunction()

# pelora_add_qml_module(<library> <uri> [QML_FILES <file>...] [DEPENDENCIES <uri>...])
# Makes the library's QML_ELEMENT classes and its QML files, whichever folder they are in, one flat module.
# A QML file that opens with "pragma Singleton" is a singleton.
# A QML file imports its own module too: without that it sees its neighbours, but not the C++ types.
function(pelora_add_qml_module name uri)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "QML_FILES;DEPENDENCIES")
    if(NOT arg_QML_FILES)
        _pelora_files(arg_QML_FILES "" *.qml)
    endif()
    foreach(file IN LISTS arg_QML_FILES)
        cmake_path(GET file FILENAME alias)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    if(PELORA_PRECOMPILE_QML)
        set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    else()
        set(no_cachegen NO_CACHEGEN)
    endif()
    string(REPLACE . / uri_path ${uri})
    qt_add_qml_module(${name}
        URI ${uri}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${uri_path}
        IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick ${arg_DEPENDENCIES}
        QML_FILES ${arg_QML_FILES}
        NO_LINT ${no_cachegen})

    # The generated type registration includes headers by their bare names.
    get_target_property(headers ${name} SOURCES)
    list(FILTER headers INCLUDE REGEX "\\.h$")
    set(header_folders)
    foreach(header IN LISTS headers)
        cmake_path(ABSOLUTE_PATH header)
        cmake_path(GET header PARENT_PATH folder)
        list(APPEND header_folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES header_folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_qmltyperegistrations.cpp PROPERTIES
        INCLUDE_DIRECTORIES "${header_folders}")

    set_property(GLOBAL APPEND PROPERTY PELORA_QML_PLUGINS ${name}plugin)
endfunction()

# Gives an executable every QML module of the project.
function(pelora_link_qml_modules name)
    get_property(plugins GLOBAL PROPERTY PELORA_QML_PLUGINS)
    target_link_libraries(${name} PRIVATE ${plugins})
endfunction()
