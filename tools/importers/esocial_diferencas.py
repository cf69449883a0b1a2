"""Layouts the notation gives as an earlier layout's tables with differences,
kept by hand and applied by the eSocial staging reader.

Each entry derives a builder's tables from the tables of `base` (a builder
read or derived before it): the names with `de` replaced by `para` (foreign
keys and sequence names too), then the listed changes per new table name:
  ("depois", column, [columns])  the columns inserted after `column`;
  ("filhos", group, [columns])   the group's children replaced, in order;
  ("descricao", text)            another description.
A column is (name, kind, parent, type[, notes]) as in a column table.
Further changes: ("remover", [columns]); ("substituir", [columns], [columns]
or "@lidas", the columns the table's own column table gives); ("antes",
column, other) moves a column before another; ("unico", column) adds a
unique key; ("redefinir", [columns], type[, notes]) gives columns another
type, without pick list or check unless the notes name them. With `arvore`, the builder's own table tree (table, counterpart,
parent table, link column, sequence) names each table's counterpart in
`base`; with `arvore2` the tree gives table, group, counterpart and
description, and the parent of each key follows its counterpart's.

COLUNAS gives, for a table read from its own line, the table whose columns
it takes, the changes to them and, where the line does not say them, its
control set and source table; NOVAS a table a tree adds without a
counterpart: whose columns it repeats, its source table and foreign key.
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


COLUNAS = {
    "S1260_0_V_S_1_0_00": ("S1260_0_V_2_5_00", [
        ("remover", ["indApuracao"]),
        ("redefinir", ["indRetif", "tpAmb", "tpInsc"], "char(1)"),
        ("redefinir", ["procEmi"], "char(1)", 'default "1"'),
        ("redefinir", ["nrRecibo"], "varchar(23)"),
        ("redefinir", ["nrInsc", "nrInscEstabRural"], "varchar(14)")]),
    "S1260_1_0_V_S_1_0_00": ("S1260_1_0_V_2_5_00", [("redefinir", ["indComerc"], "char(1)")]),
    "S1260_1_1_0_V_S_1_0_00": ("S1260_1_1_0_V_2_5_00", [
        ("redefinir", ["tpInsc"], "char(1)"), ("redefinir", ["nrInsc"], "varchar(14)")]),
    "S1260_1_1_1_0_V_S_1_0_00": ("S1260_1_1_1_0_V_2_5_00", []),
    "S1260_1_2_0_V_S_1_0_00": ("S1260_1_2_0_V_2_5_00", [("redefinir", ["tpProc"], "char(1)")]),
    "s2300_0_v_s_1_1_00": ("S2300_0_V_S_1_0_00", []),
    "s2300_1_0_v_s_1_1_00": ("S2300_1_0_V_S_1_0_00", []),
    "s2300_0_v_s_1_2_00": ("s2300_0_v_s_1_1_00", [("depois", "cpfSupervisor", "@lidas")]),
    "s2300_1_0_v_s_1_2_00": ("s2300_1_0_v_s_1_1_00", [("depois", "incTrab", "@lidas")]),
    "s2300_0_v_s_1_3_00": ("s2300_0_v_s_1_2_00", []),
    "s2300_1_0_v_s_1_3_00": ("s2300_1_0_v_s_1_2_00", []),
    "s2306_0_v_s_1_1_00": ("S2306_0_V_S_1_0_00", []),
    "s2306_0_v_s_1_2_00": ("s2306_0_v_s_1_1_00", [("depois", "cpfSupervisor", "@lidas")]),
    "s2306_0_v_s_1_3_00": ("s2306_0_v_s_1_2_00", [], dict(controle="mestre", origem="pessoas_contrato_alt_sv")),
    "S2399_V_S_1_1_00": ("S2399_0_V_S_1_0_00", [("substituir", ["quarentena", "dtFimQuar"], "@lidas")]),
    "S2399_estab_V_S_1_1_00": ("S2399_1_1_0_V_S_1_0_00", [("remover", ["infoAgNocivo", "grauExp"])]),
    "S2399_verbas_V_S_1_1_00": ("S2399_1_1_1_0_V_S_1_0_00", []),
    "S2399_proc_V_S_1_1_00": ("S2399_2_0_V_S_1_0_00", []),
    "S2399_outvinc_V_S_1_1_00": ("S2399_3_0_V_S_1_0_00", []),
}

NOVAS = {
    "S2299_adv_V_S_1_1_00": dict(colunas="S1200_adv_V_S_1_1_00", origem="rescisoes",
                                 fk=("ideAdv", "S2299_dm_V_S_1_1_00", "ideAdv_KELPO")),
}

INFO_RRA = [
    ("indRRA", "element", "dmDev", "char(1)"),
    ("infoRRA", "group", "dmDev", "integer"),
    ("tpProcRRA", "element", "infoRRA", "char(1)"),
    ("nrProcRRA", "element", "infoRRA", "varchar(21)"),
    ("descRRA", "element", "infoRRA", "char(50)"),
    ("qtdMesesRRA", "element", "infoRRA", "integer(4)"),
    ("despProcJud", "group", "infoRRA", "integer"),
    ("vlrDespCustas", "element", "despProcJud", "decimal(14,2)"),
    ("vlrDespAdvogados", "element", "despProcJud", "decimal(14,2)"),
    ("ideAdv_KELPO", "group", "infoRRA", "integer"),
]
REMUN_APOS_DESLIG = [
    ("remunAposDeslig", "group", "infoDeslig", "char(1)"),
    ("indRemun", "element", "remunAposDeslig", "char(1)"),
    ("dtFimRemun", "element", "remunAposDeslig", "date"),
]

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
    _s("S2299", 1): dict(base=_s("S2299", 0), arvore2=True, mudancas={
        "S2299_V_S_1_1_00": [("antes", "nrProcTrab", "infoInterm_KELPO_1"),
                             ("substituir", ["quarentena", "dtFimQuar"], REMUN_APOS_DESLIG)],
        "S2299_dm_V_S_1_1_00": [("depois", "ideDmDev", INFO_RRA), ("unico", "ideAdv_KELPO")],
    }),
    _s("S2299", 2): _renomear("S2299", 2, "_V_S_1_%d_00", mudancas={
        "S2299_V_S_1_2_00": [("depois", "nrProcTrab", [("indPDV", "element", "infoDeslig", "char(1)")])],
    }),
    _s("S2299", 3): _renomear("S2299", 3, "_V_S_1_%d_00", mudancas={
        "S2299_dm_V_S_1_3_00": [("depois", "indRRA", [("notAFT", "element", "dmDev", "varchar(9)")])],
        "S2299_verbas_V_S_1_3_00": [("depois", "indApurIR", [("descFolha", "group", "detVerbas", "integer")] +
                                     DESC_FOLHA[1:])],
    }),
    _s("S2399", 2): _renomear("S2399", 2, "_V_S_1_%d_00"),
    _s("S2399", 3): _renomear("S2399", 3, "_V_S_1_%d_00", mudancas={
        "S2399_dm_V_S_1_3_00": [("depois", "indRRA", [("notAFT", "element", "dmDev", "varchar(9)")])],
        "S2399_verbas_V_S_1_3_00": [("depois", "indApurIR", [("descFolha", "group", "detVerbas", "integer")] +
                                     DESC_FOLHA[1:])],
    }),
}
