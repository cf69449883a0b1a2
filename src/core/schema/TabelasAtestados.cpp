#include "core/schema/ColunasComuns.h"
#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasSmtEstabSaude[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCNES",
     .tipo = tcVarchar,
     .tamanho = 7,
     .nulo = tcNotNull,
     .descricao = "Código da unidade de atendimento"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 60,
     .nulo = tcNotNull,
     .descricao = "Nome da unidade de atendimento"},
    {.nome = "codMunicipio", .tipo = tcVarchar, .tamanho = 6, .descricao = "Cód município"},
    {.nome = "formaContato", .tipo = tcVarchar, .tamanho = 100, .descricao = "Forma de contato"},
    {.nome = "email", .tipo = tcVarchar, .tamanho = 60, .descricao = "Endereço eletrônico (e-mail)"},
};

constexpr FkDecl fksSmtEstabSaude[] = {
    {.campos = "codMunicipio", .tabela = "tabela_municipios", .referencias = "codigo"},
};

constexpr IndexDecl indicesSmtEstabSaude[] = {
    {.campos = "codCNES", .nome = "smt_estsau_codCNES", .unico = true},
};

constexpr ColunaDecl colunasSmtTabelaLesoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID lesão"},
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 9, .descricao = "Código da lesão"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 255, .nulo = tcNotNull, .descricao = "Nome lesão"},
};

constexpr IndexDecl indicesSmtTabelaLesoes[] = {
    {.campos = "codigo", .nome = "smt_tables_codigo", .unico = true},
};

constexpr ColunaDecl colunasPessoasAtestados[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador"},
    {.nome = "dataInicial", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Dt inicial atestado"},
    {.nome = "dataFinal", .tipo = tcDate, .descricao = "Dt final atestado"},
    {.nome = "qtdHoras", .tipo = tcDecimal, .tamanho = 9, .precisao = 2, .descricao = "Qtd. horas atestado"},
    {.nome = "localAtendimento",
     .tipo = tcVarchar,
     .tamanho = 100,
     .descricao = "Local atendimento atestado"},
    {.nome = "dataAtendimento", .tipo = tcDate, .descricao = "Dt atendimento atestado"},
    {.nome = "horaAtendimento", .tipo = tcTime, .descricao = "Hora atendimento atestado"},
    {.nome = "qtdDias", .tipo = tcInt, .descricao = "Qtd. dias atestado"},
    {.nome = "internacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_pessoas_atest_interna",
     .put = "putSimNao",
     .descricao = "Houve internação atestado"},
    {.nome = "afastadoTrabalho",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_pessoas_atest_AfastTrab",
     .put = "putSimNao",
     .descricao = "Houve afastamento atestado"},
    {.nome = "diagnostico", .tipo = tcVarchar, .tamanho = 250, .descricao = "Diagnóstico atestado"},
    {.nome = "codCid", .tipo = tcVarchar, .tamanho = 4, .descricao = "Cód CID atestado"},
    {.nome = "medico_nome", .tipo = tcVarchar, .tamanho = 50, .descricao = "Nome médico atestado"},
    {.nome = "medico_crm", .tipo = tcVarchar, .tamanho = 10, .descricao = "CRM médico atestado"},
    {.nome = "idMovimentacao", .tipo = tcInt, .descricao = "id movimentação"},
    {.nome = "idEstabSaude", .tipo = tcInt, .descricao = "ID do estabelecimento de saúde"},
    {.nome = "ocTipo", .tipo = tcChar, .tamanho = 1, .descricao = "Tipo do conselho"},
    {.nome = "ocUF",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_pessoas_atest_ocUF",
     .put = "putEstados",
     .descricao = "Estado do conselho"},
    {.nome = "idLesao", .tipo = tcInt, .descricao = "ID da natureza da lesão"},
    {.nome = "descLesao", .tipo = tcVarchar, .tamanho = 200, .descricao = "Descrição complementar da lesão"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .descricao = "Observações"},
    {.nome = "importado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Identificação de informação importada"},
};

constexpr FkDecl fksPessoasAtestados[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "codCID", .tabela = "tabela_cid", .referencias = "codigo"},
    {.campos = "idMovimentacao", .tabela = "pessoas_movimentacoes", .referencias = "id"},
    {.campos = "idEstabSaude", .tabela = "smt_estab_saude", .referencias = "id"},
    {.campos = "idLesao", .tabela = "smt_tabela_lesoes", .referencias = "id"},
};

constexpr IndexDecl indicesPessoasAtestados[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_atestados"},
    {.campos = "idMovimentacao", .nome = "idMovimentacaopessoas_ate"},
};

constexpr auto colunasPessoasAtestadosAnexos = colunas(
    {
        {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "id"},
        {.nome = "idpessoas_atestados",
         .tipo = tcInt,
         .nulo = tcNotNull,
         .descricao = "id do atestado do Colaborador"},
    },
    kColunasAnexo);

constexpr FkDecl fksPessoasAtestadosAnexos[] = {
    {.campos = "idpessoas_atestados",
     .tabela = "pessoas_atestados",
     .referencias = "ID",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasPessoasMovimentAtestados[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoaMovimentacao",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID da movimentação do colaborador"},
    {.nome = "idPessoaAtestado",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID do atestado médico do colaborador"},
};

constexpr FkDecl fksPessoasMovimentAtestados[] = {
    {.campos = "idPessoaMovimentacao",
     .tabela = "pessoas_movimentacoes",
     .referencias = "id",
     .onDelete = tfCascade},
    {.campos = "idPessoaAtestado", .tabela = "pessoas_atestados", .referencias = "id", .onDelete = tfCascade},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "smt_estab_saude",
     .descricao = "Tabela de estabelecimentos de saúde",
     .log = "smt_cat_estsau",
     .colunas = colunasSmtEstabSaude,
     .fks = fksSmtEstabSaude,
     .indices = indicesSmtEstabSaude},
    {.nome = "smt_tabela_lesoes",
     .descricao = "Tabela lesões",
     .log = "smt_tabela_lesoes",
     .colunas = colunasSmtTabelaLesoes,
     .indices = indicesSmtTabelaLesoes},
    {.nome = "pessoas_atestados",
     .descricao = "Colaboradores - Atestados médicos",
     .log = "pessoas_atestados",
     .modulo = "@geral",
     .colunas = colunasPessoasAtestados,
     .fks = fksPessoasAtestados,
     .indices = indicesPessoasAtestados},
    {.nome = "pessoas_atestados_anexos",
     .descricao = "Tabela de anexos com os atestados dos colaboradores",
     .modulo = "@geral",
     .colunas = colunasPessoasAtestadosAnexos,
     .fks = fksPessoasAtestadosAnexos},
    {.nome = "pessoas_moviment_atestados",
     .descricao = "Atestados médicos referentes aos afastamentos temporários dos colaboradores",
     .log = "pessoas_mov_atest",
     .modulo = "@geral",
     .colunas = colunasPessoasMovimentAtestados,
     .fks = fksPessoasMovimentAtestados},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasAtestados{kTabelas};

}  // namespace kelpo::core::schema
