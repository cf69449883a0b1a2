"""Imports the system's own movement types once: the catalogue, the full
descriptions, the baseline of the other columns and the rows that differ
from it become the committed data src/core/update/MovimentacoesFixasDados.cpp,
which is the source from then on.

    tools/gen_schema_tables.py movimentacoes DOCUMENT.md > src/core/update/MovimentacoesFixasDados.cpp
"""
import re
import sys

from tabelas_codigos import cpp, linhas_cpp


def secao(texto):
    # From the heading titled "Movement catalogue" to the next heading.
    inicio = re.search(r"^# [^\n]*: Movement catalogue$", texto, re.M).start()
    return texto[inicio:texto.index("\n# ", inicio + 1)]


def nomes(trecho):
    return re.findall(r"`(\w+)`", trecho)


def main(args):
    texto = secao(open(args[0], encoding="utf-8").read())

    catalogo = []
    for linha in texto.split("Catalogue. The step installs these 91 rows.", 1)[1].splitlines():
        m = re.fullmatch(r'\| (\w\w) \| "([^"]*)" \| (\d\d) \| ([A-Z]) \| (\w*) *\| (\w*) *\|', linha.strip())
        if m:
            catalogo.append(m.groups())
    if len(catalogo) != 91:
        sys.exit(f"{len(catalogo)} movimentações, 91 esperadas")

    repete = texto.split("`descricaoCompleta` repeats `descricaoResumida` in rows ", 1)[1].split(".", 1)[0]
    repete = set(re.findall(r"\w\w", repete))
    completas = dict(re.findall(r'^- (\w\w): "(.*)"$', texto, re.M))

    base = texto.split("Every row stores this baseline unless the next table says otherwise:", 1)[1]
    base = base.split("\n", 1)[0]
    valores = {}
    for trecho in base.split(";"):
        trecho = trecho.strip().rstrip(".")
        if trecho.startswith('"0" in the flags'):
            valores.update({n: "0" for n in nomes(trecho)})
        elif trecho.startswith("the number 0 in"):
            valores.update({n: "0" for n in nomes(trecho)})
        elif trecho.startswith("null in"):
            valores.update({n: "" for n in nomes(trecho)})
        else:
            m = re.fullmatch(r'`(\w+)` "(\w)"', trecho)
            if not m:
                sys.exit(f"linha de base fora do padrão: {trecho!r}")
            valores[m[1]] = m[2]
    # Columns this step never writes keep their declared default.
    for fora in ("remuEspecificaEvento", "codHomologNet", "pub_atoPessoalEntrada", "pub_atoPessoalSaida",
                 "pub_atoPessoalEntrada2017", "pub_atoPessoalSaida2017"):
        valores.pop(fora, None)
    # Four-character names in the text stand for the four audit-court columns.
    valores = {k: v for k, v in valores.items() if k != "pub_atoPessoal"}

    diferencas = {}
    tabela = texto.split("| rows | values that differ from the baseline", 1)[1].split("\n\n", 1)[0]
    for linha in tabela.splitlines()[2:]:
        celulas = [c.strip() for c in linha.strip().strip("|").split("|")]
        codigos = [c.strip() for c in celulas[0].split(",")]
        pares = {}
        for item in celulas[1].split(", "):
            m = re.fullmatch(r"`(\w+)` (\w+)", item.strip())
            if not m:
                sys.exit(f"diferença fora do padrão: {item!r}")
            pares[m[1]] = "" if m[2] == "empty" else m[2]
        for c in codigos:
            diferencas.setdefault(c, {}).update(pares)

    colunas = ["codigo", "descricaoResumida", "descricaoCompleta", "codSituacao", "caracteristica", "codSefip",
               "codESocial"] + list(valores)
    linhas = []
    for codigo, resumida, situacao, caracteristica, sefip, esocial in catalogo:
        if codigo in repete:
            completa = resumida
        elif codigo in completas:
            completa = completas[codigo]
        else:
            sys.exit(f"{codigo}: sem descrição completa")
        linha = dict(valores)
        for nome, valor in diferencas.get(codigo, {}).items():
            if nome not in linha:
                sys.exit(f"{codigo}: coluna desconhecida {nome}")
            linha[nome] = valor
        linhas.append([codigo, resumida, completa, situacao, caracteristica, sefip, esocial]
                      + [linha[c] for c in valores])

    sys.stdout.write(
        "// The system's own movement types (codes 01 to 59, AB to BF and C1), in\n"
        "// load order. Imported once by tools/importers/movimentacoes_fixas.py; edit it here.\n"
        '#include "core/update/MovimentacoesFixas.h"\n\n'
        "namespace kelpo::core {\n\n"
        "using namespace Qt::StringLiterals;\n\n"
        "const TCargaPadrao& movimentacoesFixas() {\n"
        "  static const TCargaPadrao carga{\n"
        "      .tabela = u\"tabela_movimentacoes\"_s,\n"
        f"      .colunas = {{{', '.join(cpp(c) for c in colunas)}}},\n"
        "      .linhas = {\n"
        f"{linhas_cpp(linhas)}}},\n"
        "      .modo = TModoCarga::chavesAusentes,\n"
        "  };\n"
        "  return carga;\n"
        "}\n\n"
        "}  // namespace kelpo::core\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
