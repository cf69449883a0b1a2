// Staging tables of event S-2210, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2210_0_V_S_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtCAT", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtCAT"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtCAT"},
    {.nome = "indRetif", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcInt, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtCAT"},
    {.nome = "tpInsc", .tipo = tcInt, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtCAT"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "codCateg", .tipo = tcVarchar, .tamanho = 3, .pai = "ideVinculo"},
    {.nome = "cat", .tipo = tcInt, .no = tcGrupo, .pai = "evtCAT"},
    {.nome = "dtAcid", .tipo = tcDate, .pai = "cat"},
    {.nome = "tpAcid", .tipo = tcVarchar, .tamanho = 6, .pai = "cat"},
    {.nome = "hrAcid", .tipo = tcVarchar, .tamanho = 4, .pai = "cat"},
    {.nome = "hrsTrabAntesAcid", .tipo = tcVarchar, .tamanho = 4, .pai = "cat"},
    {.nome = "tpCat", .tipo = tcInt, .pai = "cat"},
    {.nome = "indCatObito", .tipo = tcVarchar, .tamanho = 1, .pai = "cat"},
    {.nome = "dtObito", .tipo = tcDate, .pai = "cat"},
    {.nome = "indComunPolicia", .tipo = tcVarchar, .tamanho = 1, .pai = "cat"},
    {.nome = "codSitGeradora", .tipo = tcVarchar, .tamanho = 9, .pai = "cat"},
    {.nome = "iniciatCAT", .tipo = tcInt, .pai = "cat"},
    {.nome = "obsCAT", .tipo = tcVarchar, .tamanho = 999, .pai = "cat"},
    {.nome = "ultDiaTrab", .tipo = tcDate, .pai = "cat"},
    {.nome = "houveAfast", .tipo = tcVarchar, .tamanho = 1, .pai = "cat"},
    {.nome = "localAcidente", .tipo = tcInt, .no = tcGrupo, .pai = "cat"},
    {.nome = "tpLocal", .tipo = tcInt, .pai = "localAcidente"},
    {.nome = "dscLocal", .tipo = tcVarchar, .tamanho = 255, .pai = "localAcidente"},
    {.nome = "tpLograd", .tipo = tcVarchar, .tamanho = 4, .pai = "localAcidente"},
    {.nome = "dscLograd", .tipo = tcVarchar, .tamanho = 100, .pai = "localAcidente"},
    {.nome = "nrLograd", .tipo = tcVarchar, .tamanho = 10, .pai = "localAcidente"},
    {.nome = "complemento", .tipo = tcVarchar, .tamanho = 30, .pai = "localAcidente"},
    {.nome = "bairro", .tipo = tcVarchar, .tamanho = 90, .pai = "localAcidente"},
    {.nome = "cep", .tipo = tcVarchar, .tamanho = 8, .pai = "localAcidente"},
    {.nome = "codMunic", .tipo = tcVarchar, .tamanho = 7, .pai = "localAcidente"},
    {.nome = "uf", .tipo = tcVarchar, .tamanho = 2, .pai = "localAcidente"},
    {.nome = "pais", .tipo = tcVarchar, .tamanho = 3, .pai = "localAcidente"},
    {.nome = "codPostal", .tipo = tcVarchar, .tamanho = 12, .pai = "localAcidente"},
    {.nome = "ideLocalAcid", .tipo = tcInt, .no = tcGrupo, .pai = "localAcidente"},
    {.nome = "tpInsc_KELPO_1", .tipo = tcInt, .pai = "ideLocalAcid"},
    {.nome = "nrInsc_KELPO_1", .tipo = tcVarchar, .tamanho = 15, .pai = "ideLocalAcid"},
    {.nome = "parteAtingida_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "cat"},
    {.nome = "agenteCausador_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "cat"},
    {.nome = "atestado", .tipo = tcInt, .no = tcGrupo, .pai = "cat"},
    {.nome = "dtAtendimento", .tipo = tcDate, .pai = "atestado"},
    {.nome = "hrAtendimento", .tipo = tcVarchar, .tamanho = 4, .pai = "atestado"},
    {.nome = "indInternacao", .tipo = tcVarchar, .tamanho = 1, .pai = "atestado"},
    {.nome = "durTrat", .tipo = tcInt, .pai = "atestado"},
    {.nome = "indAfast", .tipo = tcVarchar, .tamanho = 1, .pai = "atestado"},
    {.nome = "dscLesao", .tipo = tcVarchar, .tamanho = 9, .pai = "atestado"},
    {.nome = "dscCompLesao", .tipo = tcVarchar, .tamanho = 200, .pai = "atestado"},
    {.nome = "diagProvavel", .tipo = tcVarchar, .tamanho = 100, .pai = "atestado"},
    {.nome = "codCID", .tipo = tcVarchar, .tamanho = 4, .pai = "atestado"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "atestado"},
    {.nome = "emitente", .tipo = tcInt, .no = tcGrupo, .pai = "atestado"},
    {.nome = "nmEmit", .tipo = tcVarchar, .tamanho = 70, .pai = "emitente"},
    {.nome = "ideOC", .tipo = tcInt, .pai = "emitente"},
    {.nome = "nrOC", .tipo = tcVarchar, .tamanho = 14, .pai = "emitente"},
    {.nome = "ufOC", .tipo = tcVarchar, .tamanho = 2, .pai = "emitente"},
    {.nome = "catOrigem", .tipo = tcInt, .no = tcGrupo, .pai = "cat"},
    {.nome = "nrRecCatOrig", .tipo = tcVarchar, .tamanho = 40, .pai = "catOrigem"},
};

constexpr IndexDecl kS2210_0_V_S_1_0_00_ix[] = {{.campos = "parteAtingida_KELPO_1", .unico = true},
                                                {.campos = "agenteCausador_KELPO_1", .unico = true}};
constexpr ColunaDecl kS2210_1_0_V_S_1_0_00[] = {
    {.nome = "parteAtingida", .tipo = tcInt},
    {.nome = "codParteAting", .tipo = tcVarchar, .tamanho = 9, .pai = "parteAtingida"},
    {.nome = "lateralidade", .tipo = tcChar, .tamanho = 1, .pai = "parteAtingida"},
};

constexpr FkDecl kS2210_1_0_V_S_1_0_00_fk[] = {{.campos = "parteAtingida",
                                                .tabela = "S2210_0_V_S_1_0_00",
                                                .referencias = "parteAtingida_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr ColunaDecl kS2210_2_0_V_S_1_0_00[] = {
    {.nome = "agenteCausador", .tipo = tcInt},
    {.nome = "codAgntCausador", .tipo = tcVarchar, .tamanho = 9, .pai = "agenteCausador"},
};

constexpr FkDecl kS2210_2_0_V_S_1_0_00_fk[] = {{.campos = "agenteCausador",
                                                .tabela = "S2210_0_V_S_1_0_00",
                                                .referencias = "agenteCausador_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2210_0_V_S_1_0_00[] = {
    {.nome = "S2210_0_V_S_1_0_00",
     .descricao = "S-2210 - Comunicação de Acidente de Trabalho",
     .colunas = kS2210_0_V_S_1_0_00,
     .indices = kS2210_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "smt_cat"},
    {.nome = "S2210_1_0_V_S_1_0_00",
     .descricao = "Detalhamento da(s) parte(s) atingida(s) pelo acidente de trabalho.",
     .colunas = kS2210_1_0_V_S_1_0_00,
     .fks = kS2210_1_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "smt_cat"},
    {.nome = "S2210_2_0_V_S_1_0_00",
     .descricao = "Detalhamento do(s) agente(s) causador(es) do acidente de trabalho.",
     .colunas = kS2210_2_0_V_S_1_0_00,
     .fks = kS2210_2_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "smt_cat"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2210_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2210_0_V_S_1_0_00);
}

}  // namespace kelpo::core::esocial
