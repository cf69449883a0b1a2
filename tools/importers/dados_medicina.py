"""Imports the default rows of the health and safety module once: the staff
functions, the exam types and the workplace risks become the committed data
src/core/update/TDadosPadraoMedicinaDados.cpp, which is the source from then on.

    tools/gen_schema_tables.py medicina DOCUMENT.md > src/core/update/TDadosPadraoMedicinaDados.cpp
"""
import re
import sys

from tabelas_codigos import cpp, linhas_cpp


def itens(texto, chamada, esperadas):
    """The quoted items (each with the letter before it, if any) from `chamada` to the end of its line."""
    corpo = texto[texto.index(chamada) + len(chamada):].split("\n", 1)[0]
    achados = re.findall(r'(?:^|[;,])\s*(?:([A-Z]) )?"([^"]*)"', corpo)
    if len(achados) != esperadas:
        sys.exit(f"{chamada!r}: {len(achados)} itens, {esperadas} esperados")
    return achados


def main(args):
    texto = open(args[0], encoding="utf-8").read()
    inicio = texto.index("Default rows written by `inserirGCIFixo`")
    texto = texto[inicio:]
    funcoes = [[n] for _, n in itens(texto, "- `smt_funcoes` (`nome`), 7 rows:", 7)]
    clinicos = {"Clínico", "Exame Clínico Troca de Atestado", "Exame Clínico Avaliação",
                "Avaliação Otorrinolaringologista"}
    exames = []
    for _, nome in itens(texto, "The names:", 60):
        exames.append([nome, "A" if nome == "Audiometria" else "C" if nome in clinicos else "L"])
    riscos = [[t, a] for t, a in itens(texto, "each given as its type and agent:", 57)]

    def carga(nome, tabela, colunas, linhas):
        return f"""
const TCargaPadrao& {nome}() {{
  static const TCargaPadrao carga{{
      .tabela = {cpp(tabela)},
      .colunas = {{{", ".join(cpp(c) for c in colunas)}}},
      .linhas = {{
{linhas_cpp(linhas)}}},
  }};
  return carga;
}}
"""

    sys.stdout.write(
        "// The default rows of the health and safety module, each list for an\n"
        "// empty table. Imported once by tools/importers/dados_medicina.py; edit it here.\n"
        '#include "core/update/TDadosPadraoMedicina.h"\n\n'
        "namespace kelpo::core::dadosmedicina {\n\n"
        "using namespace Qt::StringLiterals;\n"
        + carga("funcoes", "smt_funcoes", ["nome"], funcoes)
        + carga("exames", "smt_tabela_exames", ["nome", "tipo"], exames)
        + carga("riscos", "smt_tabela_riscos", ["tipo", "agente"], riscos)
        + "\n}  // namespace kelpo::core::dadosmedicina\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
