#!/usr/bin/env python3
"""check-includes on a small tree: which includes it reports, resolved as the compiler does."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check-includes")


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.tmp.name, "src")
        self.build = os.path.join(self.src, "build")
        self.units = []

    def tearDown(self):
        self.tmp.cleanup()

    def file(self, place, *includes, root=None):
        path = os.path.join(root or self.src, place)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write("".join(line + "\n" for line in includes))
        return path

    def unit(self, place, *dirs, quote=(), system=()):
        path = os.path.join(self.src, place) if not os.path.isabs(place) else place
        args = ["c++"] + ["-iquote" + os.path.join(self.src, d) for d in quote]
        args += ['-I"%s"' % os.path.join(self.src, d) for d in dirs]
        args += ["-isystem", os.path.join(self.tmp.name, *system)] if system else []
        self.units.append({"directory": self.build, "command": " ".join(args + ["-c", '"%s"' % path]),
                           "file": path})

    def run_check(self):
        os.makedirs(self.build, exist_ok=True)
        with open(os.path.join(self.build, "compile_commands.json"), "w") as f:
            json.dump(self.units, f)
        done = subprocess.run([sys.executable, SCRIPT, self.src, self.build], capture_output=True, text=True)
        return done.returncode, sorted(done.stdout.splitlines()) if done.returncode else []

    def test_a_clean_tree_passes(self):
        self.file("platform/forms/Caja.h", "#include <QWidget>", '#include "Borde.h"')
        self.file("platform/forms/Borde.h")
        self.file("Dll/Lista/Lista.h", '#include "Caja.h"')
        self.file("Dll/Lista/Lista.cpp", '#include "Lista.h"', "#include <vector>")
        self.file("main/Mdi.cpp", '#include "Lista.h"', '#include "../printprog/Tarea.h"')
        self.file("printprog/Tarea.h")
        self.unit("Dll/Lista/Lista.cpp", "Dll/Lista", "platform/forms")
        self.unit("main/Mdi.cpp", "main", "Dll/Lista", "platform/forms")
        self.assertEqual(self.run_check(), (0, []))

    def test_dll_reaching_a_program_header(self):
        self.file("main/Mdi.h")
        self.file("main/Comun.h")
        self.file("printprog/Tarea.h")
        self.file("printprog/Comun.h")
        self.file("Dll/Lista/Comun.h")
        self.file("Dll/Lista/Lista.cpp",
                  '#include "../../main/Mdi.h"',  # relative to the file
                  "#include <Tarea.h>",  # through an include directory
                  '#include "Comun.h"',  # its own folder comes first
                  "#if 0", '#  include "Mdi.h"', "#endif")  # every include line counts
        self.file("Dll/Lista/sub/Otra.cpp", '#include "Comun.h"')  # not here: printprog/ comes first
        self.file("Dll/Lista/Suelto.h", '#include "Mdi.h"')  # reached by no unit
        self.unit("Dll/Lista/Lista.cpp", "printprog", "main", "Dll/Lista")
        self.unit("Dll/Lista/sub/Otra.cpp", "printprog", "main", "Dll/Lista")
        rc, lines = self.run_check()
        self.assertEqual(rc, 1)
        self.assertEqual([line.split(" is ")[0] + " is " + line.split(" is ")[1].split(":")[0] for line in lines], [
            'Dll/Lista/Lista.cpp:1: #include "../../main/Mdi.h" is main/Mdi.h',
            "Dll/Lista/Lista.cpp:2: #include <Tarea.h> is printprog/Tarea.h",
            'Dll/Lista/Lista.cpp:5: #include "Mdi.h" is main/Mdi.h',
            'Dll/Lista/Suelto.h:1: #include "Mdi.h" is main/Mdi.h',
            'Dll/Lista/sub/Otra.cpp:1: #include "Comun.h" is printprog/Comun.h',
        ])

    def test_a_library_header_checked_with_the_directories_of_each_unit_that_reaches_it(self):
        self.file("main/Textos.h")
        self.file("Dll/Lista/Lista.h", '#include "Textos.h"')
        self.file("Dll/Lista/Lista.cpp", '#include "Lista.h"')
        self.file("main/Mdi.cpp", '#include "Lista.h"')
        self.unit("Dll/Lista/Lista.cpp", "Dll/Lista")  # Textos.h not found: no include here
        self.unit("main/Mdi.cpp", "main", "Dll/Lista")
        self.assertEqual(self.run_check()[1], ['Dll/Lista/Lista.h:1: #include "Textos.h" is main/Textos.h: '
                                               "a file under Dll/ includes a header of main/"])

    def test_platform_reaching_outside_platform(self):
        self.file("shared/Cadenas.h")
        self.file("Dll/Lista/Lista.h")
        self.file("platform/runtime/rtError.h")
        self.file("platform/forms/Caja.cpp", '#include "../../shared/Cadenas.h"', '#include "Lista.h"',
                  '#include "rtError.h"', "#include <QtCore/QString>")
        self.file("qt/QtCore/QString", root=self.tmp.name)
        self.unit("platform/forms/Caja.cpp", "Dll/Lista", "platform/runtime", system=("qt",))
        rc, lines = self.run_check()
        self.assertEqual(rc, 1)
        self.assertEqual([line.split(": a file")[0] for line in lines], [
            'platform/forms/Caja.cpp:1: #include "../../shared/Cadenas.h" is shared/Cadenas.h',
            'platform/forms/Caja.cpp:2: #include "Lista.h" is Dll/Lista/Lista.h',
        ])

    def test_files_generated_in_the_build_tree_belong_to_their_folder(self):
        self.file("main/Mdi.h")
        self.file("Dll/Lista/Lista.h")
        generated = self.file("Dll/Lista/Lista_autogen/mocs_compilation.cpp", '#include "../../../../main/Mdi.h"',
                              '#include "../../../../Dll/Lista/Lista.h"', root=self.build)
        self.unit(generated)
        self.assertEqual(self.run_check()[1], [
            'Dll/Lista/Lista_autogen/mocs_compilation.cpp:1: #include "../../../../main/Mdi.h" is main/Mdi.h: '
            "a file under Dll/ includes a header of main/"])


if __name__ == "__main__":
    unittest.main()
