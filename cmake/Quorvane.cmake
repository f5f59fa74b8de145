# Helpers shared by the subsystem libraries, the tests and the benchmarks.

# A store result left unread is a failure nobody hears of: an error, not a warning.
set(QUORVANE_WARNINGS -Wall -Wextra -Wno-unused-parameter -Werror=unused-result)

# AddressSanitizer and UndefinedBehaviorSanitizer over all our code, in a build
# folder of its own (test.sh: SANITIZE=1). Any report fails the test that made it.
option(QUORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The instrumented code runs a few times slower: each time limit is as many
# times longer.
set(QUORVANE_SANITIZER_TIMEOUT_FACTOR 3)
set(QUORVANE_SANITIZER_ENV "")
if(QUORVANE_SANITIZE)
  if(CMAKE_BUILD_TYPE STREQUAL "Release" OR CMAKE_BUILD_TYPE STREQUAL "MinSizeRel")
    message(FATAL_ERROR "QUORVANE_SANITIZE wants a build type with debug information (RelWithDebInfo or Debug)")
  endif()
  # -O1 and line tables only: readable stacks at a fraction of the compile time.
  # _GLIBCXX_ASSERTIONS adds the bounds checks of the standard containers.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -O1 -g1 -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  math(EXPR qtest_function_timeout "300000 * ${QUORVANE_SANITIZER_TIMEOUT_FACTOR}")
  set(asan_options "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=0:check_initialization_order=1")
  # Qt's libraries keep no frame pointers: where Qt's GUI runs, leaks are
  # recorded with the slow unwinder, so that a suppression can name the Qt
  # frame a leak comes from. That unwinder takes most of the time of such a
  # test, and its cost grows with the depth: offscreen, 20 frames reach every
  # listed Qt frame; a test that draws on a (virtual) display goes through the
  # GL driver, whose listed draw call lies deeper, and keeps 30. A test whose
  # leaks need more or fewer sets its QUORVANE_SANITIZER_FRAMES. A test without
  # a GUI needs no suppression (our own frames keep their frame pointers) and
  # records its stacks with the fast unwinder, several times faster.
  set(QUORVANE_SANITIZER_ASAN "${asan_options}")
  set(QUORVANE_SANITIZER_ENV
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    # Mesa's llvmpipe registers the unwind tables of the code it compiles;
    # the slow unwinder, run from inside libgcc's unwinder as it allocates,
    # then waits for a lock its own thread holds. softpipe compiles nothing,
    # but draws a few times slower: a test on a display, where the drawing
    # takes most of the time, keeps llvmpipe and leaves those tables out
    # (QUORVANE_SANITIZER_DISPLAY_ENV).
    "GALLIUM_DRIVER=softpipe"
    # Qt Test's own limit per test function (five minutes), as many times
    # longer as the time limits of the tests.
    "QTEST_FUNCTION_TIMEOUT=${qtest_function_timeout}")
  # The table remover comes before the sanitizer's runtime in the list of
  # loaded libraries, which the runtime accepts once told: the remover
  # defines nothing that the runtime intercepts.
  set(QUORVANE_SANITIZER_DISPLAY_ENV
    "GALLIUM_DRIVER=llvmpipe"
    "LD_PRELOAD=$<TARGET_FILE:no_jit_unwind_tables>")
  set(QUORVANE_SANITIZER_DISPLAY_ASAN "verify_asan_link_order=0")
endif()

# Gives every test of the calling folder the sanitizer options, once the
# folder is read: it also reaches tests added with add_test directly. A test
# that needs other options sets them with ENVIRONMENT_MODIFICATION.
# A test marked QUORVANE_GUILESS (quorvane_test's GUILESS) starts no GUI, nor
# does any program it starts: it keeps the fast unwinder. Any other test
# unwinds QUORVANE_SANITIZER_FRAMES frames when set, else 20 offscreen and 30
# on a display, where it also draws with llvmpipe.
function(quorvane_sanitize_folder_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    set(env ${QUORVANE_SANITIZER_ENV})
    get_property(guiless TEST ${test} PROPERTY QUORVANE_GUILESS)
    get_property(frames TEST ${test} PROPERTY QUORVANE_SANITIZER_FRAMES)
    get_test_property(${test} ENVIRONMENT test_env)
    if(guiless)
      list(APPEND env "ASAN_OPTIONS=${QUORVANE_SANITIZER_ASAN}")
    else()
      set(asan "${QUORVANE_SANITIZER_ASAN}:fast_unwind_on_malloc=0")
      if("${test_env}" MATCHES "QT_QPA_PLATFORM=offscreen")
        set(default_frames 20)
      else()
        set(default_frames 30)
        list(FILTER env EXCLUDE REGEX "^GALLIUM_DRIVER=")
        list(APPEND env ${QUORVANE_SANITIZER_DISPLAY_ENV})
        string(APPEND asan ":${QUORVANE_SANITIZER_DISPLAY_ASAN}")
      endif()
      if(NOT frames)
        set(frames ${default_frames})
      endif()
      list(APPEND env "ASAN_OPTIONS=${asan}:malloc_context_size=${frames}")
    endif()
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${env})
    get_test_property(${test} TIMEOUT timeout)
    if(timeout)
      math(EXPR timeout "${timeout} * ${QUORVANE_SANITIZER_TIMEOUT_FACTOR}")
      set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout})
    endif()
  endforeach()
endfunction()

# What else a test's result hangs on in the caller's shell: a HiDPI desktop's
# scaling, the font resolution (pictures and text widths are checked at one
# device pixel per pixel and 96 dpi), and the message language that
# libraries' own texts follow even under LC_ALL=C.UTF-8.
set(QUORVANE_TEST_UNSET_ENV
  QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
  QT_SCALE_FACTOR_ROUNDING_POLICY QT_DEVICE_PIXEL_RATIO QT_USE_PHYSICAL_DPI
  QT_FONT_DPI
  LANGUAGE)

# Gives every test of the calling folder, those added with add_test directly
# too, a known environment whatever the caller exports: the variables above
# unset, and the scene graph of its platform (offscreen: software; on a
# display: Qt's default, whose shader effects tint the icons). What a test's
# own ENVIRONMENT sets stays.
function(quorvane_fix_folder_environment)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_test_property(${test} ENVIRONMENT env)
    set(changes "")
    if(NOT "${env}" MATCHES "(^|;)QT_QUICK_BACKEND=")
      if("${env}" MATCHES "(^|;)QT_QPA_PLATFORM=offscreen")
        list(APPEND changes "QT_QUICK_BACKEND=set:software")
      else()
        # QMLSCENE_DEVICE is its older name, read when it is unset.
        list(APPEND changes "QT_QUICK_BACKEND=unset:" "QMLSCENE_DEVICE=unset:")
      endif()
    endif()
    foreach(var ${QUORVANE_TEST_UNSET_ENV})
      if(NOT "${env}" MATCHES "(^|;)${var}=")
        list(APPEND changes "${var}=unset:")
      endif()
    endforeach()
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${changes})
  endforeach()
endfunction()

# The runs of the calling folder on a server (label "postgres" or "mariadb")
# skip at their initTestCase when its server is not configured
# (ZYL_SKIP_WITHOUT_WANTED_SERVER): CTest shows them as skipped, not as passed.
function(quorvane_mark_server_skips)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_test_property(${test} LABELS labels)
    if("postgres" IN_LIST labels)
      set_tests_properties(${test} PROPERTIES
        SKIP_REGULAR_EXPRESSION "::initTestCase\\(\\) PostgreSQL test server not configured")
    elseif("mariadb" IN_LIST labels)
      set_tests_properties(${test} PROPERTIES
        SKIP_REGULAR_EXPRESSION "::initTestCase\\(\\) MariaDB test server not configured")
    endif()
  endforeach()
endfunction()

# quorvane_binlog_test(<name> <program> [GUILESS] [LABELS <labels...>] ROWS <function:row...>)
# The rows given of a test program of the calling folder run again, as the
# test <name> (labels "servers" and "binlog"), on the MariaDB test server
# that keeps a binary log by statement (tools/on-binlog-server.sh): their
# MySQL rows meet a server where InnoDB refuses writes at read committed.
function(quorvane_binlog_test name program)
  cmake_parse_arguments(ARG "GUILESS" "" "LABELS;ROWS" ${ARGN})
  add_test(NAME ${name} COMMAND "${CMAKE_SOURCE_DIR}/tools/on-binlog-server.sh" $<TARGET_FILE:${program}> ${ARG_ROWS})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS "${ARG_LABELS};servers;binlog"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  if(ARG_GUILESS)
    set_property(TEST ${name} PROPERTY QUORVANE_GUILESS TRUE)
  endif()
endfunction()

# quorvane_test_reads_translation(<target> [TESTS <tests...>])
# The test program <target> reads the English translation of its own build
# (QUORVANE_TRANSLATION), built before it. tst_app_language deletes that file
# and builds it again: the test <target> and every other test that runs the
# program (TESTS) wait for it by the lock quorvane_en_qm.
function(quorvane_test_reads_translation target)
  cmake_parse_arguments(ARG "" "" "TESTS" ${ARGN})
  target_compile_definitions(${target} PRIVATE QUORVANE_TRANSLATION="${CMAKE_BINARY_DIR}/app/quorvane_en.qm")
  if(TARGET translations)
    add_dependencies(${target} translations)
  endif()
  set_tests_properties(${target} ${ARG_TESTS} PROPERTIES RESOURCE_LOCK quorvane_en_qm)
endfunction()

# quorvane_library(<name> [LIBS <targets...>] [SOURCES <files...>])
# A static library made of every .cpp/.h of the calling folder, plus the
# SOURCES given.
function(quorvane_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  add_library(${name} STATIC ${sources} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${QUORVANE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# quorvane_test(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>] [LABELS <labels...>]
#               [GUILESS | STARTS_GUI])
# A Qt Test executable registered with CTest, run headless. GUILESS: the test
# runs with a QCoreApplication and starts no GUI program; a test whose main is
# QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN is taken as such, unless STARTS_GUI
# says that it starts a GUI program of its own. In the sanitizer build
# QUORVANE_SANITIZE_BUILD is defined, for a test that keeps a lighter but still
# representative set of cases there.
function(quorvane_test name)
  cmake_parse_arguments(ARG "GUILESS;STARTS_GUI" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  if(QUORVANE_SANITIZE AND NOT ARG_GUILESS AND NOT ARG_STARTS_GUI)
    quorvane_has_guiless_main(ARG_GUILESS ${ARG_SOURCES})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${QUORVANE_WARNINGS})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  if(QUORVANE_SANITIZE)
    target_compile_definitions(${name} PRIVATE QUORVANE_SANITIZE_BUILD)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_GUILESS)
    set_property(TEST ${name} PROPERTY QUORVANE_GUILESS TRUE)
  endif()
  get_property(sanitized DIRECTORY PROPERTY QUORVANE_TESTS_SANITIZED)
  if(QUORVANE_SANITIZE AND NOT sanitized)
    set_property(DIRECTORY PROPERTY QUORVANE_TESTS_SANITIZED TRUE)
    cmake_language(DEFER CALL quorvane_sanitize_folder_tests)
  endif()
  get_property(ordered DIRECTORY PROPERTY QUORVANE_TESTS_ORDERED)
  if(NOT ordered)
    set_property(DIRECTORY PROPERTY QUORVANE_TESTS_ORDERED TRUE)
    cmake_language(DEFER CALL quorvane_order_folder_tests)
  endif()
  get_property(fixed DIRECTORY PROPERTY QUORVANE_TESTS_ENVIRONMENT_FIXED)
  if(NOT fixed)
    set_property(DIRECTORY PROPERTY QUORVANE_TESTS_ENVIRONMENT_FIXED TRUE)
    cmake_language(DEFER CALL quorvane_fix_folder_environment)
  endif()
  get_property(marked DIRECTORY PROPERTY QUORVANE_SERVER_SKIPS_MARKED)
  if(NOT marked)
    set_property(DIRECTORY PROPERTY QUORVANE_SERVER_SKIPS_MARKED TRUE)
    cmake_language(DEFER CALL quorvane_mark_server_skips)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QTWEBENGINE_DISABLE_SANDBOX=1;LC_ALL=C.UTF-8;${ARG_ENV}")
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# Sets <out> when one of the .cpp files given makes no GUI application object.
# CMake reads them again when they change.
function(quorvane_has_guiless_main out)
  foreach(source ${ARGN})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT EXISTS "${path}")
      continue()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    file(STRINGS "${path}" mains REGEX "^QTEST_(GUILESS|APPLESS)_MAIN\\(")
    if(mains)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# quorvane_bench(<name> SOURCES <files...> LIBS <targets...> [DISPLAY | HELPER])
# A benchmark program, listed for bench/run-all.sh (quorvane_write_bench_list).
# DISPLAY: it draws on a real X display, virtual where there is none; the
# others run offscreen. HELPER: a program that a benchmark starts, not run
# on its own.
function(quorvane_bench name)
  cmake_parse_arguments(ARG "DISPLAY;HELPER" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${QUORVANE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(NOT ARG_HELPER)
    set(platform offscreen)
    if(ARG_DISPLAY)
      set(platform display)
    endif()
    set_property(GLOBAL APPEND PROPERTY QUORVANE_BENCH_PROGRAMS "${name} ${platform} $<TARGET_FILE:${name}>")
  endif()
endfunction()

# Writes <file>: the benchmark programs, one a line in name order, each as
# its target name, "offscreen" or "display", and the path of the program.
function(quorvane_write_bench_list file)
  get_property(programs GLOBAL PROPERTY QUORVANE_BENCH_PROGRAMS)
  list(SORT programs)
  list(JOIN programs "\n" content)
  file(GENERATE OUTPUT "${file}" CONTENT "${content}\n")
endfunction()

# Adds every direct subfolder of the calling folder that has a CMakeLists.txt,
# in name order (tests/ and bench/ keep one folder per subsystem).
function(quorvane_add_subfolders)
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child ${children})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
