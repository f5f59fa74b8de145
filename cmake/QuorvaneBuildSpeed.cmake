# What keeps a cold build of the program and of both test builds short on a
# small machine. Most of the compile time of one of our files is spent reading
# Qt's headers and, in the test programs, optimising code that runs once.
#
# - Precompiled headers: the Qt headers nearly every file reads are compiled
#   once per build for each of four families (libraries and programs of the
#   store side, of the GUI side, and the same two for the tests), and every
#   target of a family reuses that one header. GCC takes a precompiled header
#   only where every macro of the command line that built it is defined alike:
#   its host links Qt Core alone (QT_CORE_LIB, which every target has) and
#   reaches the other modules' headers through Qt's include folder. None of
#   those headers tests a QT_<MODULE>_LIB macro (only QtTest's do), so targets
#   that link more Qt modules still share them.
# - The test programs and their fixtures are compiled without optimisation:
#   they call the libraries, which keep their own, once per case.
# - The gold linker, where the compiler can use it: the test programs link the
#   whole stack, and gold does that several times faster than the default one.
# - The longest tests start first: on two cores, one of them started last
#   would run alone for a minute or two while the other core waits.

# The Qt Core and Qt Sql headers the store side reads most (not Qt Sql's module
# header: its relational delegate tests QT_WIDGETS_LIB). A smaller header than
# Qt Core's whole module loads faster in the many small files of the libraries.
set(QUORVANE_PCH_CORE_HEADERS
  <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDataStream> <QtCore/QDateTime>
  <QtCore/QDebug> <QtCore/QDir> <QtCore/QElapsedTimer> <QtCore/QFile> <QtCore/QFileInfo>
  <QtCore/QHash> <QtCore/QList> <QtCore/QLoggingCategory> <QtCore/QMap> <QtCore/QMetaType>
  <QtCore/QMimeData> <QtCore/QObject> <QtCore/QPointer> <QtCore/QRegularExpression>
  <QtCore/QSet> <QtCore/QSettings> <QtCore/QSharedPointer> <QtCore/QString>
  <QtCore/QStringList> <QtCore/QTemporaryDir> <QtCore/QTextStream> <QtCore/QTimer>
  <QtCore/QUrl> <QtCore/QVariant> <QtCore/QVector>)
set(QUORVANE_PCH_SQL_HEADERS
  <QtSql/QSqlDatabase> <QtSql/QSqlDriver> <QtSql/QSqlError> <QtSql/QSqlField>
  <QtSql/QSqlQuery> <QtSql/QSqlRecord>)
# What the pages, their tables and the QML glue read most. Spelled with their
# module folder, so that they resolve from any target that links Qt.
set(QUORVANE_PCH_GUI_HEADERS
  <QtGui/QClipboard> <QtGui/QColor> <QtGui/QFont> <QtGui/QImage> <QtGui/QPainter>
  <QtGui/QScreen> <QtGui/QStandardItemModel>
  <QtWidgets/QAction> <QtWidgets/QApplication> <QtWidgets/QGraphicsScene>
  <QtWidgets/QGraphicsView> <QtWidgets/QHeaderView> <QtWidgets/QLabel>
  <QtWidgets/QLineEdit> <QtWidgets/QMenu> <QtWidgets/QMenuBar> <QtWidgets/QMessageBox>
  <QtWidgets/QPushButton> <QtWidgets/QStyledItemDelegate> <QtWidgets/QTableWidget>
  <QtWidgets/QToolBar> <QtWidgets/QUndoCommand> <QtWidgets/QUndoStack>
  <QtWidgets/QVBoxLayout>
  <QtQml/QQmlContext> <QtQml/QQmlEngine> <QtQuick/QQuickItem> <QtQuick/QQuickView>)

# The four families. A test reads <QtTest>, which reads Qt Core's whole module:
# the tests' headers hold that module.
set(QUORVANE_PCH_CORE ${QUORVANE_PCH_CORE_HEADERS} ${QUORVANE_PCH_SQL_HEADERS})
set(QUORVANE_PCH_GUI ${QUORVANE_PCH_CORE} ${QUORVANE_PCH_GUI_HEADERS})
set(QUORVANE_PCH_TEST_CORE <QtCore/QtCore> ${QUORVANE_PCH_SQL_HEADERS})
set(QUORVANE_PCH_TEST_GUI ${QUORVANE_PCH_TEST_CORE} ${QUORVANE_PCH_GUI_HEADERS})

# Options only the test programs and their fixtures get.
set(QUORVANE_TEST_COMPILE_OPTIONS -O0)

# Uses gold when the compiler can link with it (binutils' gold on Debian).
function(quorvane_use_fast_linker)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=gold" QUORVANE_HAS_GOLD)
  if(QUORVANE_HAS_GOLD)
    add_link_options(-fuse-ld=gold)
  endif()
endfunction()

# An object library of one empty file whose only product is the precompiled
# header of the family <kind> (CORE, GUI, TEST_CORE or TEST_GUI), built with
# the options of the targets that reuse it.
function(quorvane_pch_host name kind)
  set(source "${CMAKE_BINARY_DIR}/pch/${name}.cpp")
  if(NOT EXISTS "${source}")
    file(WRITE "${source}" "// Builds the precompiled Qt headers that other targets reuse.\n")
  endif()
  add_library(${name} OBJECT EXCLUDE_FROM_ALL "${source}")
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_compile_options(${name} PRIVATE ${QUORVANE_WARNINGS} ${ARGN})
  target_link_libraries(${name} PRIVATE Qt5::Core)
  target_precompile_headers(${name} PRIVATE ${QUORVANE_PCH_${kind}})
endfunction()

# GUI when <target> reaches a Qt module above Core and Sql, else CORE.
function(quorvane_pch_kind target out)
  quorvane_link_closure(${target} reached)
  set(kind CORE)
  foreach(lib ${reached})
    if(lib MATCHES "^Qt5::" AND NOT lib IN_LIST QUORVANE_STORE_QT)
      set(kind GUI)
    endif()
  endforeach()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# Gives every library and program of the tree its family's precompiled header,
# and the targets under tests/ the test options. Called once every folder has
# been read.
function(quorvane_speed_up_build)
  set(test_options ${QUORVANE_TEST_COMPILE_OPTIONS})
  quorvane_pch_host(quorvane_pch_core CORE)
  quorvane_pch_host(quorvane_pch_gui GUI)
  quorvane_pch_host(quorvane_pch_test_core TEST_CORE ${test_options})
  quorvane_pch_host(quorvane_pch_test_gui TEST_GUI ${test_options})

  quorvane_targets_below("${CMAKE_SOURCE_DIR}" targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(imported OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$"
       OR target MATCHES "^quorvane_pch_" OR target STREQUAL "no_jit_unwind_tables")
      continue()
    endif()
    quorvane_pch_kind(${target} kind)
    string(TOLOWER ${kind} family)
    set(test_target FALSE)
    if(source_dir MATCHES "^${CMAKE_SOURCE_DIR}/tests(/|$)")
      set(test_target TRUE)
      target_compile_options(${target} PRIVATE ${test_options})
      target_precompile_headers(${target} REUSE_FROM quorvane_pch_test_${family})
    else()
      target_precompile_headers(${target} REUSE_FROM quorvane_pch_${family})
    endif()
    # A program's own moc output goes into its file: the file that gathers
    # the others is nearly empty and would only pay for loading the header.
    if(test_target OR type STREQUAL "EXECUTABLE")
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# The longest tests and their seconds in the sanitizer build (the longer of
# the two), measured on a loaded eight-core machine: CTest starts the tests of
# the highest cost first. Only the order depends on these figures; a test that
# grows past the others belongs here.
set(QUORVANE_LONG_TESTS
  tst_projectfile_fuzzbuild:220 tst_storedmap_fuzzbuild:120 tst_payloads_fuzzbuild:120
  tst_diagramhighlight:95 tst_diagramlayout:35 tst_chart_drawing:110 tst_cartopage:55 tst_cartopage_sessions:58
  tst_scale_pages:95 tst_financepages:75
  tst_cartoresults_postgres:72 tst_scenariopage:55 tst_globalpages:50 tst_categorypages:50
  tst_storeserverloss:112 tst_storeservertext:87 tst_storeservers:72 tst_storeserversessions:48 tst_qml_pages:45 tst_categorymodels_postgres:42 tst_journey:30
  tst_cartolinks:27 tst_costcomputation_postgres:27 tst_allocation_postgres:26
  tst_categorymodels:25 tst_cartoresults:40 tst_app_startup:25 tst_scales_postgres:25
  tst_fichelinkdialogs_postgres:24 tst_ciblepages:23 tst_revisedrace:100
  tst_revisedclash:55)

# Gives the long tests of the calling folder their cost, once the folder is read.
function(quorvane_order_folder_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(entry ${QUORVANE_LONG_TESTS})
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 cost)
    if(name IN_LIST tests)
      set_tests_properties(${name} PROPERTIES COST ${cost})
    endif()
  endforeach()
endfunction()
