"""Imports the built-in code tables of the structure update once: the
countries, the street types and the CID additions become the committed data
src/core/update/TabelasCodigosDados.cpp, which is the source from then on.

    tools/gen_schema_tables.py codigos DOCUMENT.md > src/core/update/TabelasCodigosDados.cpp
"""
import re
import sys


def lista(texto, chamada, esperadas):
    """The items of the one-paragraph list that follows the lead-in text."""
    inicio = texto.index(chamada)
    paragrafo = texto[inicio:].split("\n\n", 2)[1].strip()
    itens = [i.strip() for i in paragrafo.rstrip(".").split(";")]
    if len(itens) != esperadas:
        sys.exit(f"{chamada!r}: {len(itens)} itens, {esperadas} esperados")
    return itens


def casar(padrao, item):
    m = re.fullmatch(padrao, item)
    if not m:
        sys.exit(f"item fora do padrão: {item!r}")
    return m


def cpp(s):
    return 'u"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"_s'


def linhas_cpp(linhas):
    return ",\n".join("                 {" + ", ".join(cpp(v) if v else "{}" for v in l) + "}" for l in linhas)


def main(args):
    texto = open(args[0], encoding="utf-8").read()
    paises = []
    for item in lista(texto, "The built-in country table `TABELA_PAISES` has 242 rows", 242):
        m = casar(r'(\d{3}) "([^"]*)" (\d{3}|-) (\d{2})', item)
        paises.append([m[1], "" if m[3] == "-" else m[3], m[4], m[2].strip()])
    tipos = []
    for item in lista(texto, "The built-in street-type table has 180 rows", 180):
        m = casar(r'(\d+) (?:"([^"]*)"|\(none\)) "([^"]*)"', item)
        tipos.append([m[1], m[2] or "", m[3]])

    def cids(chamada, n):
        linhas = []
        for item in lista(texto, chamada, n):
            m = casar(r'(\w+) "([^"]*)"(?: \(opc "(\+)"\))?(?: \(sex "(F)"\))?', item)
            linhas.append([m[1], m[3] or "", m[2], m[4] or ""])
        return linhas

    cid = cids("First list, 56 rows:", 56)
    covid = cids("COVID-19 list, 2 rows:", 2)
    ajuste = cids("COVID-19 adjustment, 1 row:", 1)

    def carga(nome, tabela, colunas, linhas, chave, modo="chavesAusentes"):
        return f"""
const TCargaPadrao& {nome}() {{
  static const TCargaPadrao carga{{
      .tabela = {cpp(tabela)},
      .colunas = {{{", ".join(cpp(c) for c in colunas)}}},
      .linhas = {{
{linhas_cpp(linhas)}}},
      .modo = TModoCarga::{modo},
      .colunasChave = {chave},
  }};
  return carga;
}}
"""

    # The pension-fund nationality code of each eSocial country code.
    siglas = []
    inicio = texto.index("The table maps 242 eSocial country codes:")
    bloco = texto[inicio:].split("\n\n", 1)[0]
    zzz = re.search(r'to "ZZZ": ([^;]*);', bloco)[1]
    siglas += [(c.strip(), "ZZZ") for c in zzz.split(",")]
    outros = re.search(r"to a three-letter code: (.*)\.", bloco)[1]
    siglas += [tuple(casar(r"(\d{3}) ([A-Z]{3})", i.strip()).groups()) for i in outros.split(",")]
    if len(siglas) != 242:
        sys.exit(f"{len(siglas)} siglas, 242 esperadas")
    pares = ",\n".join(f"      {{{cpp(c)}, {cpp(s)}}}" for c, s in siglas)

    colunas_cid = ["codigo", "opc", "descricao", "restricaoSexo"]
    sys.stdout.write(
        "// The built-in code tables, in load order. Imported once by\n"
        "// tools/importers/tabelas_codigos.py; edit it here.\n"
        '#include "core/update/TabelasCodigos.h"\n\n'
        "namespace kelpo::core::tabelascodigos {\n\n"
        "using namespace Qt::StringLiterals;\n"
        + carga("paises", "tabela_paises", ["cod_eSocial", "cod_nis", "cod_rais", "nome"], paises, 1)
        + carga("tiposLogradouro", "tipo_logradouro", ["codigo", "sigla", "descricao"], tipos, 1, "reescreverChaves")
        + carga("cid", "tabela_cid", colunas_cid, cid, 1)
        + carga("cidCovid19", "tabela_cid", colunas_cid, covid, 1)
        + carga("cidCovid19Ajuste", "tabela_cid", colunas_cid, ajuste, 1)
        + "\nconst std::vector<std::pair<QString, QString>>& siglasPetros() {\n"
        "  static const std::vector<std::pair<QString, QString>> pares{\n" + pares + "};\n"
        "  return pares;\n}\n"
        + "\n}  // namespace kelpo::core::tabelascodigos\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
