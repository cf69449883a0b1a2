#include "core/schema/ColunasComuns.h"
#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr auto colunasLotacoesTributarias = colunas(
    {
        {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
        {.nome = "codHierarquia",
         .tipo = tcVarchar,
         .tamanho = 15,
         .nulo = tcNotNull,
         .descricao = "Código da hierarquia"},
        {.nome = "codigo",
         .tipo = tcVarchar,
         .tamanho = 13,
         .nulo = tcNotNull,
         .descricao = "Código da lotação"},
        {.nome = "codLegado",
         .tipo = tcVarchar,
         .tamanho = 30,
         .descricao = "Código legado eSocial da lotação"},
        {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome da lotação"},
        {.nome = "tipo", .tipo = tcVarchar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Tipo da lotação"},
        {.nome = "tipoInscricao",
         .tipo = tcVarchar,
         .tamanho = 1,
         .descricao = "Tipo de inscrição da lotação"},
        {.nome = "numInscricao", .tipo = tcVarchar, .tamanho = 14, .descricao = "Nº de inscrição da lotação"},
        {.nome = "fpas",
         .tipo = tcVarchar,
         .tamanho = 3,
         .nulo = tcNotNull,
         .descricao = "Fundo da Previdência e Assistência Social"},
        {.nome = "codTerceiros",
         .tipo = tcVarchar,
         .tamanho = 4,
         .descricao = "Código combinado dos terceiros"},
        {.nome = "codTercSusp",
         .tipo = tcVarchar,
         .tamanho = 4,
         .descricao = "Código combinado dos terceiros com recolhimento suspenso"},
        {.nome = "cttTpInscricao",
         .tipo = tcVarchar,
         .tamanho = 1,
         .descricao = "Tipo de inscrição do contratante"},
        {.nome = "cttNumInscricao",
         .tipo = tcVarchar,
         .tamanho = 14,
         .descricao = "Nº de inscrição do contratante"},
        {.nome = "propTpInscricao",
         .tipo = tcVarchar,
         .tamanho = 1,
         .descricao = "Tipo de inscrição do proprietário do CNO"},
        {.nome = "propNumInscricao",
         .tipo = tcVarchar,
         .tamanho = 14,
         .descricao = "Nº de inscrição do proprietário do CNO"},
    },
    kColunasStatusESocial,
    {
        {.nome = "numCei", .tipo = tcVarchar, .tamanho = 14, .descricao = "Nº do CEI"},
        {.nome = "razaoSocial",
         .tipo = tcVarchar,
         .tamanho = 50,
         .descricao = "Razão social do tomador/obra associado à lotação"},
        {.nome = "end_tipoLogradouro",
         .tipo = tcVarchar,
         .tamanho = 4,
         .descricao = "Endereço - Tipo Logradouro"},
        {.nome = "end_logradouro",
         .tipo = tcVarchar,
         .tamanho = 50,
         .descricao = "Endereço - Logradouro associado a lotação"},
        {.nome = "end_complemento",
         .tipo = tcVarchar,
         .tamanho = 50,
         .descricao = "Endereço - Complemento associado a lotação"},
        {.nome = "end_cep",
         .tipo = tcVarchar,
         .tamanho = 8,
         .descricao = "Endereço - CEP associado a lotação"},
        {.nome = "end_numero",
         .tipo = tcVarchar,
         .tamanho = 6,
         .descricao = "Endereço - Número associado a lotação"},
        {.nome = "end_bairro",
         .tipo = tcVarchar,
         .tamanho = 50,
         .descricao = "Endereço - Bairro associado a lotação"},
        {.nome = "end_cidade",
         .tipo = tcVarchar,
         .tamanho = 50,
         .descricao = "Endereço - Cidade associado a lotação"},
        {.nome = "end_uf", .tipo = tcChar, .tamanho = 2, .descricao = "Endereço - UF associado a lotação"},
        {.nome = "codMunicipio",
         .tipo = tcVarchar,
         .tamanho = 6,
         .descricao = "Código do município associado a lotação"},
        {.nome = "codPagamentoGPS",
         .tipo = tcVarchar,
         .tamanho = 4,
         .descricao = "Código de pagamento da GPS associado a lotação"},
        {.nome = "codRecolhimento",
         .tipo = tcVarchar,
         .tamanho = 3,
         .descricao = "Código de recolhimento associado a lotação"},
        {.nome = "codAtividadeEconomica",
         .tipo = tcVarchar,
         .tamanho = 7,
         .descricao = "Código da atividade econômica"},
    });

constexpr FkDecl fksLotacoesTributarias[] = {
    {.campos = "codHierarquia", .tabela = "hierarquias", .referencias = "codigo"},
};

constexpr IndexDecl indicesLotacoesTributarias[] = {
    {.campos = "codHierarquia,codigo", .unico = true},
};

constexpr ColunaDecl colunasLotacoesProcessos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Identificação única do registro"},
    {.nome = "idLotacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da lotação tributária"},
    {.nome = "codTerceiros",
     .tipo = tcVarchar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código de Terceiros"},
    {.nome = "idProcInfo",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID da informação de suspensão do processo judicial"},
};

constexpr FkDecl fksLotacoesProcessos[] = {
    {.campos = "idLotacao", .tabela = "lotacoes_tributarias", .referencias = "id"},
    {.campos = "idProcInfo", .tabela = "info_suspensao_exigibilidade", .referencias = "id"},
};

constexpr IndexDecl indicesLotacoesProcessos[] = {
    {.campos = "idLotacao,codTerceiros,idProcInfo", .unico = true},
};

constexpr ColunaDecl colunasDepartamentosLotacoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Identificação única do registro"},
    {.nome = "codHierarquia",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .descricao = "Código da hierarquia"},
    {.nome = "codDepartamento",
     .tipo = tcVarchar,
     .tamanho = 13,
     .nulo = tcNotNull,
     .descricao = "Código do departamento"},
    {.nome = "idLotacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da lotação tributária"},
};

constexpr FkDecl fksDepartamentosLotacoes[] = {
    {.campos = "codHierarquia", .tabela = "hierarquias", .referencias = "codigo"},
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo"},
    {.campos = "idLotacao", .tabela = "lotacoes_tributarias", .referencias = "id"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "lotacoes_tributarias",
     .descricao = "Tabela de lotações tributárias",
     .log = "lotacoes_tributarias",
     .modulo = "@geral",
     .colunas = colunasLotacoesTributarias,
     .fks = fksLotacoesTributarias,
     .indices = indicesLotacoesTributarias},
    {.nome = "lotacoes_processos",
     .descricao = "Tabela dos processos das lotações tributárias",
     .log = "lotacoes_processos",
     .modulo = "@geral",
     .colunas = colunasLotacoesProcessos,
     .fks = fksLotacoesProcessos,
     .indices = indicesLotacoesProcessos},
    {.nome = "departamentos_lotacoes",
     .descricao = "Tabela lotações por departamentos",
     .log = "depart_lotacoes",
     .modulo = "@geral",
     .colunas = colunasDepartamentosLotacoes,
     .primaryKey = "codHierarquia,codDepartamento",
     .fks = fksDepartamentosLotacoes},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasLotacoes{kTabelas};

}  // namespace kelpo::core::schema
