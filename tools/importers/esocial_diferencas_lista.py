"""Differences of the staging tables a later layout gives against their
twins, applied by esocial_lista.py after copying the twin's columns.

DESLOCAMENTOS: event or table -> what the layout adds to every check number
of the twin: a number, or [(first column, number), ...] switching at each
named column in the table's order.
DIFERENCAS: table -> changes in the forms of esocial_staging._mudar, plus
("check", column, number) for a check of its own number, ("log", name) and
("indice", name) for a log-trigger or date-index name not formed from the
table's name.
"""

# Tables of a layout version that its listing names only in its table of
# members are those of the version before, under the new version's names.
ANTERIOR = {"S_1_1_00": "S_1_0_00", "S_1_2_00": "S_1_1_00", "S_1_3_00": "S_1_2_00"}

DESLOCAMENTOS = {
    "S1210": 7,
    "S1260": 9,
    "S1270": 9,
    "S1280": 9,
    "S1298": 9,
    "S1299": 9,
    "S2200": 9,
    "S2205_0_V_2_4_02": [(None, 9), ("ufCtps", 17)],
    "S2205_1_0_V_2_4_02": 17,
    "S2206": 17,
    "S2230": 17,
    "S2250": 17,
    "S2298": 18,
}

V21 = "varchar(21)"

DIFERENCAS = {
    "S1000_0_V_2_4_02": [("redefinir", "nmRazao_KELPO_1", "varchar(115)")],
    "S1005_0_V_2_4_02": [
        ("redefinir", ["nrProc_KELPO_1", "nrProc_KELPO_2", "nrProcJud_KELPO_3", "nrProcJud_KELPO_2",
                       "nrProc_KELPO_3", "nrProc", "nrProcJud_KELPO_1", "nrProcJud"], V21),
    ],
    "S1070_0_V_2_4_02": [
        ("redefinir", ["nrProc_KELPO_2", "nrProc_KELPO_1", "nrProc"], V21),
        ("depois", "indMatProc_KELPO_1", [("observacao_KELPO_1", "element", "dadosProc", "varchar(255)")]),
        ("depois", "indMatProc", [("observacao_KELPO_2", "element", "dadosProc_KELPO_1", "varchar(255)")]),
    ],
    "S1200_0_V_2_4_02": [
        ("remover", ["codCBO", "natAtividade", "qtdDiasTrab"]),
        ("depois", "procJudTrab_KELPO_1", [("infoInterm", "group", "ideTrabalhador", "integer"),
                                           ("qtdDiasInterm", "element", "infoInterm", "integer")]),
    ],
    "S1200_3_1_1_0_V_2_4_02": [
        ("depois", "grauExp", [("infoTrabInterm_KELPO_1", "group", "remunPerApur", "integer")]),
    ],
    "S1200_3_2_1_1_1_0_V_2_4_02": [
        ("depois", "grauExp", [("infoTrabInterm_KELPO_2", "group", "remunPerAnt", "integer")]),
    ],
    "S1210_1_1_1_0_V_2_4_02": [("log", "S1210_1_1_1_0_V_T60"), ("indice", "S1210_1_1_1_0V2_402I1")],
    "S1210_1_1_1_1_0_V_2_4_02": [("log", "S1210_1_1_1_1_0_T61"), ("indice", "S1210_1_1_1_1_0V2_4_02I1")],
    "S1210_1_1_2_0_V_2_4_02": [
        ("log", "S1210_1_1_2_0_V_T62"), ("indice", "S1210_1_1_2_0V2_402I1"),
        ("depois", "infoPgtoParc", [("matricula", "element", "infoPgtoParc", "varchar(30)")]),
    ],
    "S1210_1_4_0_V_2_4_02": [
        ("depois", "codCateg", [("matricula", "element", "detPgtoFer", "varchar(30)")]),
    ],
    "S1210_1_4_1_0_V_2_4_02": [("log", "S1210_1_4_1_0_V_T63"), ("indice", "S1210_1_4_1_0V2_402I1")],
    "S1210_1_4_1_1_0_V_2_4_02": [("log", "S1210_1_4_1_1_0_T64"), ("indice", "S1210_1_4_1_1_0V2_4_02I1")],
    "S1210_1_5_1_0_V_2_4_02": [("log", "S1210_1_5_1_0_V_T65"), ("indice", "S1210_1_5_1_0V2_402I1")],
    "S1260_1_1_1_0_V_2_4_02": [("log", "S1260_1_1_1_0_V_T68")],
    "S1260_1_2_0_V_2_4_02": [("redefinir", "nrProc", V21)],
    "S1280_0_V_2_4_02": [("redefinir", "fatorMes", "decimal(5,2)")],
    "S2200_0_V_2_4_02": [
        ("redefinir", ["nrProcJud_KELPO_1", "nrProcJud"], V21),
        ("check", "trabAposent", 1276),
    ],
    "S2205_0_V_2_4_02": [
        ("depois", "nmSoc", [
            ("nascimento", "group", "dadosTrabalhador", "integer"),
            ("dtNascto", "element", "nascimento", "date"),
            ("codMunic_KELPO_1", "element", "nascimento", "integer"),
            ("uf_KELPO_1", "element", "nascimento", "varchar(2)",
             "check `chk_S2205_0_V_2_4_02_N_1414` pick list `put_eSocial_UF`"),
            ("paisNascto", "element", "nascimento", "varchar(3)"),
            ("paisNac", "element", "nascimento", "varchar(3)"),
            ("nmMae", "element", "nascimento", "varchar(70)"),
            ("nmPai", "element", "nascimento", "varchar(70)"),
        ]),
    ],
    "S2206_0_V_2_4_02": [("redefinir", "nrProcJud", V21)],
    "S2230_0_V_2_4_02": [("redefinir", "nrProc", V21)],
    "S2298_0_V_2_4_02": [("redefinir", "nrProcJud", V21)],
    "S1202_V_S_1_1_00": [
        ("remover", ["tpInsc_KELPO_suc", "nrInsc_KELPO_suc"]),
        ("depois", "sucessaoVinc", [("cnpjOrgaoAnt", "element", "sucessaoVinc", "varchar(14)")]),
    ],
}
