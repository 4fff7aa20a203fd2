"""What the two page-background scripts (fondos-impresos, fondos-documentos) share: the A4
page in twips, the palette, the reading of a table's rows from its SQL file, and the plain
SVG text and rectangle the print engine's picture reader takes."""

import os
import re

ANCHO, ALTO = 11906, 16838  # A4 in twips
MARCO_IZQ, MARCO_DER = 300, ANCHO - 700  # the page frame
PASO = 96  # one character of the 8-point fixed-pitch font of the values
FAMILIA = "Liberation Sans"
AZUL, AZUL_CLARO, FONDO_CASILLA, BORDE = "#1f4e79", "#dce6f1", "#f7f9fc", "#9db3cc"


def escapar(texto):
    return texto.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def filas(carpeta, tabla):
    """The rows of a table of data/ as dictionaries, from its INSERT statements."""
    with open(os.path.join(carpeta, tabla + ".sql"), encoding="utf-8") as f:
        for linea in f:
            m = re.search(r"\((.*)\) VALUES \((.*)\);", linea)
            if not m:
                continue
            columnas = [c.strip() for c in m.group(1).split(",")]
            valores = [v.strip()[1:-1].replace("''", "'") if v.startswith("'") else v
                       for v in re.findall(r"'(?:[^']|'')*'|-?\d+", m.group(2))]
            yield dict(zip(columnas, valores))


def texto(x, y, cadena, tam, negrita=False, color=AZUL, ancla="start"):
    """A plain text: only the attributes the printer takes as text."""
    atributos = f'x="{int(x)}" y="{int(y)}" font-family="{FAMILIA}" font-size="{int(tam)}"'
    if negrita:
        atributos += ' font-weight="bold"'
    atributos += f' fill="{color}"'
    if ancla != "start":
        atributos += f' text-anchor="{ancla}"'
    return f"<text {atributos}>{escapar(cadena)}</text>"


def rect(x, y, w, h, relleno, borde=None, grosor=10, clase=None):
    extra = f' class="{clase}"' if clase else ""
    trazo = f' stroke="{borde}" stroke-width="{grosor}"' if borde else ""
    return f'<rect{extra} x="{int(x)}" y="{int(y)}" width="{int(w)}" height="{int(h)}" fill="{relleno}"{trazo}/>'
