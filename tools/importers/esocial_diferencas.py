"""Layouts the notation gives as an earlier layout's tables with differences,
kept by hand and applied by the eSocial staging reader.

Each entry derives a builder's tables from the tables of `base` (a builder
read or derived before it): the names with `de` replaced by `para` (foreign
keys and sequence names too), then the listed changes per new table name:
  ("depois", column, [columns])  the columns inserted after `column`;
  ("filhos", group, [columns])   the group's children replaced, in order;
  ("descricao", text)            another description.
A column is (name, kind, parent, type[, notes]) as in a column table.
With `arvore`, the builder's own table tree (table, counterpart, parent
table, link column, sequence) names each table's counterpart in `base`.
"""

APREND_S_1_2 = [
    ("indAprend_KELPO_aprend", "element", "aprend", "varchar(1)"),
    ("cnpjEntQual_KELPO_aprend", "element", "aprend", "varchar(14)"),
    ("tpInsc_KELPO_aprend", "element", "aprend", "integer"),
    ("nrInsc_KELPO_aprend", "element", "aprend", "varchar(15)"),
    ("cnpjPrat_KELPO_aprend", "element", "aprend", "varchar(14)"),
]
DESC_FOLHA = [
    ("descFolha", "group", "itensRemun", "integer"),
    ("tpDesc", "element", "descFolha", "char(1)"),
    ("instFinanc", "element", "descFolha", "varchar(3)"),
    ("nrDoc", "element", "descFolha", "varchar(15)"),
    ("observacao", "element", "descFolha", "varchar(255)"),
]


def _s(evento, k):
    return "MontarEstrutura_%s_0_V_S_1_%d_00" % (evento, k)


def _renomear(evento, k, caixa="_v_s_1_%d_00", mudancas=None):
    return dict(base=_s(evento, k - 1), de=caixa % (k - 1), para=caixa % k, mudancas=mudancas or {})


DERIVADOS = {
    _s("S2200", 1): _renomear("S2200", 1),
    _s("S2200", 2): _renomear("S2200", 2, mudancas={
        "s2200_0_v_s_1_2_00": [
            ("depois", "cnpjSindCategProf", [("matAnotJud", "element", "infoCeletista", "varchar(30)")]),
            ("filhos", "aprend", APREND_S_1_2)],
        "s2200_dep_v_s_1_2_00": [("depois", "incTrab", [("descrDep", "element", "dependente", "varchar(100)")])],
    }),
    _s("S2200", 3): _renomear("S2200", 3),
    _s("S2205", 1): _renomear("S2205", 1),
    _s("S2205", 2): _renomear("S2205", 2, mudancas={
        "s2205_dep_v_s_1_2_00": [("depois", "incTrab", [("descrDep", "element", "dependente", "varchar(100)")])],
    }),
    _s("S2205", 3): _renomear("S2205", 3),
    _s("S2206", 1): _renomear("S2206", 1),
    _s("S2206", 2): _renomear("S2206", 2, mudancas={"s2206_0_v_s_1_2_00": [("filhos", "aprend", APREND_S_1_2)]}),
    _s("S2206", 3): _renomear("S2206", 3),
    _s("S1200", 1): dict(base=_s("S1200", 0), arvore=True, mudancas={
        "S1200_adc_V_S_1_1_00": [("descricao", "Instrumento ou situação ensejadora da remuneração relativa a "
                                               "Períodos de Apuração Anteriores.")],
    }),
    _s("S1200", 2): _renomear("S1200", 2, "_V_S_1_%d_00"),
    _s("S1200", 3): _renomear("S1200", 3, "_V_S_1_%d_00", mudancas={
        "S1200_interm_V_S_1_3_00": [("depois", "dia", [("hrsTrab", "element", "infoInterm", "varchar(4)")])],
        "S1200_dm_V_S_1_3_00": [("depois", "indRRA", [("notAFT", "element", "dmDev", "varchar(9)")])],
        "S1200_verbas_V_S_1_3_00": [("depois", "indApurIR", DESC_FOLHA)],
    }),
}
