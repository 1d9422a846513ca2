# QML documents of a resource file compiled when the tree is built (qmlcachegen, byte code only:
# the same units the engine would compile at run time), so that no start compiles them, not even
# one on an empty cache folder.
#   zq_compile_qml(target file.qrc)
# The engine takes a document's unit by its resource path once the program has called
# Q_INIT_RESOURCE(qmlcache_<name>), <name> being the resource file's name without ".qrc";
# without that call the documents are compiled at run time as before.
function(zq_compile_qml target qrc)
  get_filename_component(qrc ${qrc} ABSOLUTE)
  get_filename_component(name ${qrc} NAME_WE)
  get_filename_component(qrc_dir ${qrc} DIRECTORY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/qmlcache_${name})
  file(MAKE_DIRECTORY ${out_dir})
  file(STRINGS ${qrc} lines)
  set(prefix "/")
  set(resource_paths)
  set(outputs)
  set(index 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "<qresource[^>]*prefix=\"([^\"]*)\"")
      set(prefix "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<qresource")
      set(prefix "/")
    endif()
    if(NOT line MATCHES "<file( +alias=\"([^\"]*)\")?[^>]*>([^<]*\\.qml)</file>")
      continue()
    endif()
    set(source "${CMAKE_MATCH_3}")
    set(alias "${CMAKE_MATCH_2}")
    if(alias STREQUAL "")
      set(alias "${source}")
    endif()
    set(path "/${prefix}/${alias}")
    string(REGEX REPLACE "/+" "/" path "${path}")
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${qrc_dir})
    set(unit ${out_dir}/unit${index}.cpp)
    math(EXPR index "${index} + 1")
    add_custom_command(OUTPUT ${unit}
      COMMAND Qt6::qmlcachegen --bare --only-bytecode --resource-path "${path}" -o ${unit} ${source}
      DEPENDS Qt6::qmlcachegen ${source} ${qrc}
      VERBATIM)
    list(APPEND resource_paths "${path}")
    list(APPEND outputs ${unit})
  endforeach()
  if(NOT outputs)
    message(FATAL_ERROR "zq_compile_qml: ${qrc} lists no QML document")
  endif()
  # qmlcachegen writes the lookup table when the output's name ends in "qmlcache_loader.cpp".
  set(list_file ${out_dir}/documents.rsp)
  string(REPLACE ";" "\n" list_text "${resource_paths}")
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${list_text}\n")
  set(loader ${out_dir}/${name}_qmlcache_loader.cpp)
  add_custom_command(OUTPUT ${loader}
    COMMAND Qt6::qmlcachegen --resource-name qmlcache_${name} -o ${loader} @${list_file}
    DEPENDS Qt6::qmlcachegen ${list_file}
    VERBATIM)
  list(APPEND outputs ${loader})
  target_sources(${target} PRIVATE ${outputs})
  set_source_files_properties(${outputs} PROPERTIES
    GENERATED ON SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# qt_add_resources(target name PREFIX ... BASE ... FILES ...) whose QML documents are compiled
# when the tree is built, as zq_compile_qml does. The units and their lookup table go into the
# resource's own objects, so that every program linking the target has them without an init
# call, as it has the resource. Documents named after RUNTIME (file names) are left to the engine.
function(zq_add_qml_resources target name)
  cmake_parse_arguments(arg "" "PREFIX;BASE" "FILES;RUNTIME" ${ARGN})
  qt_add_resources(${target} ${name} PREFIX "${arg_PREFIX}" BASE "${arg_BASE}" FILES ${arg_FILES}
    OUTPUT_TARGETS resource_targets)
  if(NOT resource_targets)
    message(FATAL_ERROR "zq_add_qml_resources: ${name} has no objects of its own")
  endif()
  list(GET resource_targets 0 objects)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/qmlcache_${name})
  file(MAKE_DIRECTORY ${out_dir})
  set(resource_paths)
  set(outputs)
  set(index 0)
  foreach(source IN LISTS arg_FILES)
    get_filename_component(file_name ${source} NAME)
    if(NOT source MATCHES "\\.qml$" OR file_name IN_LIST arg_RUNTIME)
      continue()
    endif()
    get_filename_component(source ${source} ABSOLUTE)
    file(RELATIVE_PATH relative ${arg_BASE} ${source})
    set(path "/${arg_PREFIX}/${relative}")
    string(REGEX REPLACE "/+" "/" path "${path}")
    set(unit ${out_dir}/unit${index}.cpp)
    math(EXPR index "${index} + 1")
    add_custom_command(OUTPUT ${unit}
      COMMAND Qt6::qmlcachegen --bare --only-bytecode --resource-path "${path}" -o ${unit} ${source}
      DEPENDS Qt6::qmlcachegen ${source}
      VERBATIM)
    list(APPEND resource_paths "${path}")
    list(APPEND outputs ${unit})
  endforeach()
  if(NOT outputs)
    message(FATAL_ERROR "zq_add_qml_resources: ${name} lists no QML document")
  endif()
  set(list_file ${out_dir}/documents.rsp)
  string(REPLACE ";" "\n" list_text "${resource_paths}")
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${list_text}\n")
  set(loader ${out_dir}/${name}_qmlcache_loader.cpp)
  add_custom_command(OUTPUT ${loader}
    COMMAND Qt6::qmlcachegen --resource-name qmlcache_${name} -o ${loader} @${list_file}
    DEPENDS Qt6::qmlcachegen ${list_file}
    VERBATIM)
  list(APPEND outputs ${loader})
  target_sources(${objects} PRIVATE ${outputs})
  target_link_libraries(${objects} PRIVATE Qt6::Qml)
  set_source_files_properties(${outputs} PROPERTIES
    GENERATED ON SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()
