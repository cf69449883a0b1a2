// Staging tables of event S-3000, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

// Nodes verProc to cpfTrab, alike in S-3000 (layouts 2.5, S-1.0).
constexpr ColunaDecl kIdeEventoDesdeVerProc[] = {
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtExclusao"},
    {.nome = "tpInsc", .tipo = tcInt, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoExclusao", .tipo = tcInt, .no = tcGrupo, .pai = "evtExclusao"},
    {.nome = "tpEvento", .tipo = tcVarchar, .tamanho = 6, .pai = "infoExclusao"},
    {.nome = "nrRecEvt", .tipo = tcVarchar, .tamanho = 40, .pai = "infoExclusao"},
    {.nome = "ideTrabalhador", .tipo = tcInt, .no = tcGrupo, .pai = "infoExclusao"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
};

constexpr auto kS3000_0_V_2_5_00 = schema::colunas(
    {
        {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
        {.nome = "evtExclusao", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
        {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtExclusao"},
        {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtExclusao"},
        {.nome = "tpAmb", .tipo = tcInt, .pai = "ideEvento"},
        {.nome = "procEmi", .tipo = tcInt, .pai = "ideEvento"},
    },
    kIdeEventoDesdeVerProc,
    {
        {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
        {.nome = "ideFolhaPagto", .tipo = tcInt, .no = tcGrupo, .pai = "infoExclusao"},
        {.nome = "indApuracao", .tipo = tcInt, .pai = "ideFolhaPagto"},
        {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideFolhaPagto"},
    });

constexpr IndexDecl kS3000_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S3000_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S3000_0_V_2_5_00[] = {
    {.nome = "S3000_0_V_2_5_00",
     .descricao = "S-3000 - Exclusão de eventos",
     .log = "S3000_0_V_2_5_00",
     .colunas = kS3000_0_V_2_5_00,
     .indices = kS3000_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
};

constexpr auto kS3000_0_V_S_1_0_00 = schema::colunas(
    {
        {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
        {.nome = "evtExclusao", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
        {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtExclusao"},
        {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtExclusao"},
        {.nome = "tpAmb", .tipo = tcInt, .pai = "ideEvento"},
        {.nome = "procEmi", .tipo = tcInt, .valorDefault = "1", .pai = "ideEvento"},
    },
    kIdeEventoDesdeVerProc,
    {
        {.nome = "ideFolhaPagto", .tipo = tcInt, .no = tcGrupo, .pai = "infoExclusao"},
        {.nome = "indApuracao", .tipo = tcInt, .pai = "ideFolhaPagto"},
        {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideFolhaPagto"},
    });

constexpr TabelaDecl kMontarEstrutura_S3000_0_V_S_1_0_00[] = {
    {.nome = "S3000_0_V_S_1_0_00",
     .descricao = "S-3000 - Exclusão de eventos",
     .log = "S3000_0_V_S_1_0_00",
     .colunas = kS3000_0_V_S_1_0_00,
     .controle = schema::ccMestre,
     .origem = ""},
};

constexpr TabelaDecl kMontarEstrutura_S3000_0_V_S_1_1_00[] = {
    {.nome = "s3000_0_v_s_1_1_00",
     .descricao = "S-3000 - Exclusão de eventos",
     .colunas = kS3000_0_V_S_1_0_00,
     .controle = schema::ccMestre,
     .origem = ""},
};

constexpr TabelaDecl kMontarEstrutura_S3000_0_V_S_1_2_00[] = {
    {.nome = "s3000_0_V_S_1_2_00",
     .descricao = "S-3000 - Exclusão de eventos",
     .colunas = kS3000_0_V_S_1_0_00,
     .controle = schema::ccMestre,
     .origem = ""},
};

constexpr TabelaDecl kMontarEstrutura_S3000_0_V_S_1_3_00[] = {
    {.nome = "s3000_0_V_S_1_3_00",
     .descricao = "S-3000 - Exclusão de eventos",
     .colunas = kS3000_0_V_S_1_0_00,
     .controle = schema::ccMestre,
     .origem = ""},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S3000_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S3000_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S3000_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S3000_0_V_S_1_0_00);
}

void TEstrutura_eSocial::MontarEstrutura_S3000_0_V_S_1_1_00() {
  declararTabelas(kMontarEstrutura_S3000_0_V_S_1_1_00);
}

void TEstrutura_eSocial::MontarEstrutura_S3000_0_V_S_1_2_00() {
  declararTabelas(kMontarEstrutura_S3000_0_V_S_1_2_00);
}

void TEstrutura_eSocial::MontarEstrutura_S3000_0_V_S_1_3_00() {
  declararTabelas(kMontarEstrutura_S3000_0_V_S_1_3_00);
}

}  // namespace kelpo::core::esocial
