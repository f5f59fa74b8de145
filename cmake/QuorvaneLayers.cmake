# The libraries form layers; a library links only the layers below its own:
#
#   store (Qt Core, Qt Sql, QDjango)
#   export, grid                       (grid may use export)
#   scales, map, scenarios, sheets
#   results
#   charts, finance, projectfile
#   app
#
# quorvane_check_layers() walks the link libraries of every library (and of the
# store's test fixture) transitively and stops the configuration when a library
# reaches one of a layer above its own, reaches itself, or when the store side
# reaches a Qt module other than Core and Sql.
# quorvane_check_store_programs() adds the test that checks the built programs.
# Libraries of one layer may link each other, except the pairs of
# QUORVANE_APART, which reach each other only through an interface below.

set(QUORVANE_LAYERS
  "store store_test_fixture"
  "export biff grid"
  "scales map scenarios sheets"
  "results"
  "charts finance projectfile"
  "app")

# Pairs of one layer that link neither way.
set(QUORVANE_APART "scenarios:sheets")

# The index of the layer of <target> in <out>, -1 when it is in none.
function(quorvane_layer_of target out)
  set(found -1)
  set(index 0)
  foreach(members ${QUORVANE_LAYERS})
    string(REPLACE " " ";" members "${members}")
    if(target IN_LIST members)
      set(found ${index})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Qt modules the bottom layer may reach.
set(QUORVANE_STORE_QT Qt5::Core Qt5::Sql)

# The targets that <target> links, directly or through others, in <out>.
function(quorvane_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    set(links "")
    get_target_property(type ${current} TYPE)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      if(type STREQUAL "INTERFACE_LIBRARY" AND property STREQUAL "LINK_LIBRARIES")
        continue()
      endif()
      get_target_property(values ${current} ${property})
      if(values)
        list(APPEND links ${values})
      endif()
    endforeach()
    foreach(link ${links})
      # A private link of a static library reads $<LINK_ONLY:name>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^\\$<" OR NOT TARGET ${link})
        continue()
      endif()
      get_target_property(link_aliased ${link} ALIASED_TARGET)
      if(link_aliased)
        set(link ${link_aliased})
      endif()
      if(NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(quorvane_check_layers)
  set(problems "")
  list(LENGTH QUORVANE_LAYERS count)
  math(EXPR last "${count} - 1")
  foreach(level RANGE ${last})
    list(GET QUORVANE_LAYERS ${level} members)
    string(REPLACE " " ";" members "${members}")
    # What this layer may reach: its own members and every layer below.
    set(allowed "")
    foreach(below RANGE ${level})
      list(GET QUORVANE_LAYERS ${below} names)
      string(REPLACE " " ";" names "${names}")
      list(APPEND allowed ${names})
    endforeach()
    # Everything above, for the error message.
    set(higher "")
    if(level LESS last)
      math(EXPR next "${level} + 1")
      foreach(above RANGE ${next} ${last})
        list(GET QUORVANE_LAYERS ${above} names)
        string(REPLACE " " ";" names "${names}")
        list(APPEND higher ${names})
      endforeach()
    endif()
    foreach(lib ${members})
      if(NOT TARGET ${lib})
        continue()
      endif()
      quorvane_link_closure(${lib} reached)
      foreach(other ${reached})
        if(other IN_LIST higher)
          list(APPEND problems "${lib} links ${other}, a library of a higher layer")
        elseif(other STREQUAL lib)
          list(APPEND problems "${lib} links itself through its own links (a cycle)")
        elseif(level EQUAL 0 AND other MATCHES "^Qt5::" AND NOT other IN_LIST QUORVANE_STORE_QT)
          list(APPEND problems "${lib} links ${other}: the store uses Qt Core and Qt Sql only")
        endif()
      endforeach()
    endforeach()
  endforeach()
  foreach(pair ${QUORVANE_APART})
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 first)
    list(GET pair 1 second)
    foreach(lib ${first} ${second})
      if(lib STREQUAL first)
        set(other ${second})
      else()
        set(other ${first})
      endif()
      if(TARGET ${lib})
        quorvane_link_closure(${lib} reached)
        if(other IN_LIST reached)
          list(APPEND problems "${lib} links ${other}: they sit side by side and meet through an interface below")
        endif()
      endif()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Library layers broken:\n  ${text}\n"
                        "Move the helper down a layer or reach the upper code through an interface.")
  endif()
endfunction()

# Every target defined in <dir> and the folders below it, in <out>.
function(quorvane_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    quorvane_targets_below("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The test tst_store_links: every program that links the store and no library
# above it (the store's tests and benchmarks, the scale manager tests) must load
# no Qt module but Core and Sql. It looks at the built programs with ldd, so a
# module the code really uses is caught however it came in.
function(quorvane_check_store_programs)
  quorvane_targets_below("${CMAKE_SOURCE_DIR}" targets)
  set(programs "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    if(NOT type STREQUAL "EXECUTABLE" OR excluded)
      continue()
    endif()
    quorvane_link_closure(${target} reached)
    if(NOT "store" IN_LIST reached)
      continue()
    endif()
    set(store_only TRUE)
    foreach(lib ${reached})
      quorvane_layer_of(${lib} layer)
      if(layer GREATER 0)
        set(store_only FALSE)
      endif()
    endforeach()
    if(store_only)
      string(APPEND programs "$<TARGET_FILE:${target}>|")
    endif()
  endforeach()
  add_test(NAME tst_store_links
           COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=${programs}" -P "${CMAKE_SOURCE_DIR}/cmake/CheckStoreLinks.cmake")
  set_tests_properties(tst_store_links PROPERTIES LABELS store TIMEOUT 120)
endfunction()
