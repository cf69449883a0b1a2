"""Imports the migration schedule of the structure update once: the rows of the
first and second phase (threshold, condition, steps) become the committed
table src/core/update/CronogramaAtualizacaoDados.cpp, which is the source from
then on.

    tools/gen_schema_tables.py cronograma DOCUMENT.md > src/core/update/CronogramaAtualizacaoDados.cpp
"""
import re
import sys

# Each condition text the document uses, as (kind, argument, which steps it
# guards: None for the whole row, else the step positions, 0-based).
CONDICOES = {
    "table `medias_salario_variavel` exists": ("tabelaExiste", "medias_salario_variavel", None),
    "table `smt_cat_partes_atingidas` does not exist": ("tabelaNaoExiste", "smt_cat_partes_atingidas", None),
    "first step only when `TDadosPadraoFolha.PreUpdateTabelaProcessosJudiciais` returns true; the other two always":
        ("processosJudiciaisSemId", "", [0]),
    "the database version is not exactly 5.6.3.0": ("versaoDiferente", "5.6.3.0", None),
    "the row applies also when the database version is exactly 5.8.3.1001, 5.8.3.1002, 5.8.3.1003 or 5.8.3.1004":
        ("versaoTambem", "5.8.3.1001,5.8.3.1002,5.8.3.1003,5.8.3.1004", None),
    "table `kelpo_13626_procjud` exists": ("tabelaExiste", "kelpo_13626_procjud", None),
    "the last two steps only when table `kelpo_13058_cat` exists": ("tabelaExiste", "kelpo_13058_cat", [4, 5]),
}


def linhas_da_fase(texto, titulo):
    inicio = texto.index(titulo)
    linhas = []
    for linha in texto[inicio:].splitlines()[1:]:
        if linha.startswith("| threshold") or linha.startswith("|---") or not linha.strip():
            if linhas and not linha.strip():
                break
            continue
        if not linha.startswith("|"):
            break
        celulas = [c.strip() for c in linha.strip().strip("|").split("|")]
        linhas.append((celulas[0], celulas[1], re.findall(r"`([^`]+)`", celulas[2])))
    return linhas


def main(args):
    texto = open(args[0], encoding="utf-8").read()
    fases = [("1", linhas_da_fase(texto, "First phase (before the synchroniser)")),
             ("2", linhas_da_fase(texto, "Second phase (after the synchroniser"))]
    saida = []
    for fase, linhas in fases:
        for numero, (limiar, condicao, passos) in enumerate(linhas, 1):
            tipo, argumento, guardados = CONDICOES[condicao] if condicao else ("sempre", "", None)
            for i, passo in enumerate(passos):
                guarda = guardados is None or i in guardados
                t, a = (tipo, argumento) if guarda else ("sempre", "")
                saida.append(f'    {{\'{fase}\', {numero}, "{limiar}", TCondicaoPasso::{t}, "{a}", "{passo}"}},')
    print('// The migration schedule, one entry per step of a row, in queue order.')
    print('// Imported once by tools/importers/cronograma_atualizacao.py; edit it here.')
    print('#include "core/update/CronogramaAtualizacao.h"\n')
    print('namespace kelpo::core {\n')
    print('namespace {\n')
    print('constexpr TEntradaCronograma kEntradas[] = {')
    print('\n'.join(saida))
    print('};\n')
    print('}  // namespace\n')
    print('std::span<const TEntradaCronograma> entradasCronograma() { return kEntradas; }\n')
    print('}  // namespace kelpo::core')
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
