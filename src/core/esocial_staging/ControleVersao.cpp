// The layout-version tables: which layout versions are released and active,
// which staging table and XML tag each event has per version, and the
// validity periods of the table and register events sent per source record.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kVersao[] = {
    {.nome = "id", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Identificação única do registro"},
    {.nome = "versao", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Nome da versão"},
    {.nome = "dataVersao", .tipo = tcDate, .descricao = "Data da liberação da versão"},
    {.nome = "ativo", .tipo = tcInt, .descricao = "Indica se a versão do layout está ativo"},
    {.nome = "URLNameSpace",
     .tipo = tcVarchar,
     .tamanho = 100,
     .descricao = "NameSpace para tag de acordo com layout do eSocial"},
    {.nome = "URLNameSpaceEnvio",
     .tipo = tcVarchar,
     .tamanho = 100,
     .descricao = "NameSpace com a tag para o envelope de acordo com layout do eSocial"},
    {.nome = "nomeVersaoLayout", .tipo = tcVarchar, .tamanho = 100, .descricao = "Nome da versão"},
};
constexpr IndexDecl kVersaoIx[] = {{.campos = "versao", .nome = "eSocial_versao_ind1", .unico = true}};

constexpr ColunaDecl kVersaoTabelas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Identificação única do registro"},
    {.nome = "id_eSocial_versao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Nome da versão"},
    {.nome = "NomeTabela",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .descricao = "Nome da tabela na versão"},
    {.nome = "NomeEvento", .tipo = tcVarchar, .tamanho = 100, .descricao = "Nome do evento do eSocial"},
    {.nome = "NomeTagXML",
     .tipo = tcVarchar,
     .tamanho = 100,
     .descricao = "Nome do Tag do XML de acordo com o layout do eSocial"},
    {.nome = "inicio_fase1", .tipo = tcDate, .descricao = "Data de início do grupo 1"},
    {.nome = "inicio_fase2", .tipo = tcDate, .descricao = "Data de início do grupo 2"},
    {.nome = "inicio_fase3", .tipo = tcDate, .descricao = "Data de início do grupo 3"},
    {.nome = "inicio_fase4", .tipo = tcDate, .descricao = "Data de início do grupo 4"},
    {.nome = "arquivoxsd", .tipo = tcBlob, .descricao = "Arquivo XSD"},
};
constexpr FkDecl kVersaoTabelasFk[] = {
    {.campos = "id_eSocial_versao", .tabela = "eSocial_versao", .referencias = "id", .onDelete = tfCascade}};
constexpr IndexDecl kVersaoTabelasIx[] = {
    {.campos = "id_eSocial_versao,NomeEvento", .nome = "eSocial_versao_tab1", .unico = true}};

constexpr ColunaDecl kValidadeEventos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Identificador único do registro"},
    {.nome = "chave_kelpo",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .descricao = "Identificado chave do registro do Kelpo"},
    {.nome = "tabela_kelpo",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Nome da tabela Kelpo que o registro da origem do registro"},
    {.nome = "codhierarquia",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .descricao = "Indetificador da Hierarquia"},
    {.nome = "inivalidade",
     .tipo = tcVarchar,
     .tamanho = 10,
     .nulo = tcNotNull,
     .descricao = "Validade inicial do evento"},
    {.nome = "novavalidade", .tipo = tcVarchar, .tamanho = 10, .descricao = "Nova validade do evento"},
    {.nome = "fimvalidade", .tipo = tcVarchar, .tamanho = 10, .descricao = "Final da validade do evento"},
    {.nome = "fimnovavalidade",
     .tipo = tcVarchar,
     .tamanho = 10,
     .descricao = "Final da nova validade do evento"},
    {.nome = "enviaresocial",
     .tipo = tcVarchar,
     .tamanho = 1,
     .descricao = "Flag de envio do regisro ao esocial"},
    {.nome = "excluiresocial",
     .tipo = tcVarchar,
     .tamanho = 1,
     .valorDefault = "0",
     .descricao = "Flag para envio de exclusao do esocial"},
    {.nome = "esocial_status",
     .tipo = tcInt,
     .tamanho = 3,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Código de status do eSocial"},
    {.nome = "esquema", .tipo = tcVarchar, .tamanho = 30, .descricao = "Esquema de origem da informação"},
};
constexpr IndexDecl kValidadeEventosIx[] = {
    {.campos = "chave_kelpo,tabela_kelpo,codhierarquia,inivalidade", .unico = true}};

constexpr TabelaDecl kControleVersao[] = {
    {.nome = "eSocial_versao",
     .descricao = "Versões liberadas",
     .log = "eSocial_versao",
     .colunas = kVersao,
     .primaryKey = "id",
     .indices = kVersaoIx},
    {.nome = "eSocial_versao_tabelas",
     .descricao = "Informar quais tabelas estão em quais versões",
     .log = "eSocial_Vers_Tabe",
     .colunas = kVersaoTabelas,
     .primaryKey = "id",
     .fks = kVersaoTabelasFk,
     .indices = kVersaoTabelasIx},
    {.nome = "esocial_validadeeventos",
     .descricao = "Armazena as validades dos eventos de tabelas e de cadastros",
     .colunas = kValidadeEventos,
     .primaryKey = "id",
     .indices = kValidadeEventosIx},
};

}  // namespace

void TEstrutura_eSocial::MontarEstruturaControleVersao() {
  for (const TabelaDecl& d : kControleVersao) fEstrutura.addTabela(schema::construirTabela(d, fEstrutura));
}

}  // namespace kelpo::core::esocial
