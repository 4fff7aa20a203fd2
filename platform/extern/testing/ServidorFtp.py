#!/usr/bin/env python3
# A local FTP server for the tests: "ServidorFtp.py <folder> <user> <password>" serves
# the folder read-only on 127.0.0.1; "ServidorFtp.py --mudo" accepts connections and never
# answers. Either prints its port on the first line of its output.
import socket
import sys
import time

if sys.argv[1] == "--mudo":
    escucha = socket.socket()
    escucha.bind(("127.0.0.1", 0))
    escucha.listen(8)
    print(escucha.getsockname()[1], flush=True)
    abiertas = []
    while True:
        conexion, _ = escucha.accept()
        abiertas.append(conexion)
else:
    import logging
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer

    logging.disable(logging.CRITICAL)
    autorizador = DummyAuthorizer()
    autorizador.add_user(sys.argv[2], sys.argv[3], sys.argv[1], perm="elr")
    FTPHandler.authorizer = autorizador
    servidor = FTPServer(("127.0.0.1", 0), FTPHandler)
    print(servidor.socket.getsockname()[1], flush=True)
    servidor.serve_forever()
