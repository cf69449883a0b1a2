#include "core/schema/ColunasComuns.h"
#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr auto colunasFpArquivoVtPessoas = colunas(
    {
        {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
        {.nome = "cpf", .tipo = tcVarchar, .tamanho = 11, .descricao = "CPF colaborador"},
        {.nome = "idpessoa", .tipo = tcInt, .descricao = "ID colaborador"},
        {.nome = "tipoPessoa", .tipo = tcChar, .tamanho = 1, .descricao = "Tipo colaborador"},
        {.nome = "matricula", .tipo = tcVarchar, .tamanho = 6, .descricao = "Cód colaborador"},
        {.nome = "dataNascimento", .tipo = tcDate, .descricao = "Dt nascimento colaborador"},
        {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome colaborador"},
        {.nome = "nomeMae", .tipo = tcVarchar, .tamanho = 50, .descricao = "Nome Mãe colaborador"},
        {.nome = "valorDiario",
         .tipo = tcDecimal,
         .tamanho = 4,
         .precisao = 2,
         .descricao = "Valor de uso diario"},
        {.nome = "qtdDias", .tipo = tcInt, .tamanho = 2, .descricao = "Quantidade de dias"},
        {.nome = "end_uf", .tipo = tcChar, .tamanho = 2, .descricao = "UF colaborador"},
    },
    kColunasEndereco,
    {
        {.nome = "rg_Numero", .tipo = tcVarchar, .tamanho = 13, .descricao = "RG número colaborador"},
    });

constexpr ColunaDecl colunasFpArquivoVtItens[] = {
    {.nome = "cpf", .tipo = tcVarchar, .tamanho = 11, .descricao = "CPF colaborador"},
    {.nome = "qtdDias", .tipo = tcInt, .tamanho = 2, .descricao = "Quantidade de dias"},
    {.nome = "valorDiario",
     .tipo = tcDecimal,
     .tamanho = 4,
     .precisao = 2,
     .descricao = "Valor de uso diario"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome colaborador"},
};

constexpr ColunaDecl colunasPlanoContas[] = {
    {.nome = "ano",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .valorDefault = "2008",
     .descricao = "Ano do plano de contas"},
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 25,
     .nulo = tcNotNull,
     .descricao = "Código do plano de contas"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Nome do plano de contas"},
    {.nome = "natureza", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Natureza"},
};

constexpr ColunaDecl colunasTabelaConceitos[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "N",
     .check = "chk_tabela_conceitos_tipo",
     .put = "putTipoConceito",
     .descricao = "Tipo do conceito - (N)ota, (P)ergunta, (A)mbas"},
};

constexpr ColunaDecl colunasConceitosNotas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "codTabelaConceito",
     .tipo = tcChar,
     .tamanho = 2,
     .nulo = tcNotNull,
     .descricao = "Código da tabela de conceitos"},
    {.nome = "notaMin",
     .tipo = tcDecimal,
     .tamanho = 9,
     .precisao = 2,
     .nulo = tcNotNull,
     .descricao = "Nota Mínima"},
    {.nome = "notaMax",
     .tipo = tcDecimal,
     .tamanho = 9,
     .precisao = 2,
     .nulo = tcNotNull,
     .descricao = "Nota Máxima"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "descricao", .tipo = tcVarchar, .tamanho = 250, .descricao = "Descrição"},
    {.nome = "conceito",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "A",
     .check = "chk_conceitos_notas_conceito",
     .put = "putConceitoNota",
     .descricao = "Conceito"},
};

constexpr FkDecl fksConceitosNotas[] = {
    {.campos = "codTabelaConceito", .tabela = "tabela_conceitos", .referencias = "codigo"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "fp_arquivo_vt_pessoas",
     .descricao = "Integração Vale transportes - pessoas",
     .modulo = "@geral",
     .colunas = colunasFpArquivoVtPessoas},
    {.nome = "fp_arquivo_vt_itens",
     .descricao = "Integração Vale transportes - Itens",
     .modulo = "@geral",
     .colunas = colunasFpArquivoVtItens},
    {.nome = "plano_contas",
     .descricao = "Cadastro de plano de contas",
     .log = "plano_contas",
     .modulo = "@geral",
     .colunas = colunasPlanoContas,
     .primaryKey = "codigo,ano"},
    {.nome = "tabela_conceitos",
     .descricao = "Tabela de Conceitos",
     .log = "tabela_conceitos",
     .modulo = "@geral",
     .colunas = colunasTabelaConceitos,
     .primaryKey = "codigo"},
    {.nome = "conceitos_notas",
     .descricao = "Conceitos - Notas",
     .log = "conceitos_notas",
     .modulo = "@geral",
     .colunas = colunasConceitosNotas,
     .fks = fksConceitosNotas},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasValeTransportePlanoContas{kTabelas};

}  // namespace kelpo::core::schema
