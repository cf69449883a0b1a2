#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasPtEscalas[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Descrição"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_pt_escalas_status",
     .put = "putStatus",
     .descricao = "Status"},
    {.nome = "dataVigenciaInicio", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de início"},
    {.nome = "dataVigenciaFim", .tipo = tcDate, .descricao = "Data finalização"},
    {.nome = "ciclos", .tipo = tcInt, .descricao = "Ciclos"},
    {.nome = "codHierarquia", .tipo = tcVarchar, .tamanho = 15, .descricao = "Código da hierarquia"},
    {.nome = "codDepartamento", .tipo = tcVarchar, .tamanho = 13, .descricao = "Código do departamento"},
    {.nome = "usaTabelaFeriado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_pt_escalas_usaTabFer",
     .put = "putSimNaoAlfa",
     .descricao = "Flag de feriado"},
    {.nome = "tipoEscala",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_pt_escalas_tipoEscala",
     .put = "putTipoEscala",
     .descricao = "Tipo da escala"},
    {.nome = "dataAlteracao",
     .tipo = tcTimeStamp,
     .nulo = tcNotNull,
     .valorDefault = "NOW",
     .descricao = "Data de alteração"},
};

constexpr FkDecl fksPtEscalas[] = {
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo"},
    {.campos = "codHierarquia", .tabela = "hierarquias", .referencias = "codigo"},
};

constexpr ColunaDecl colunasPtEscalasFormacao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codEscala", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código da escala"},
    {.nome = "idHorario", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do horário"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ordem de lançamento"},
};

constexpr FkDecl fksPtEscalasFormacao[] = {
    {.campos = "idHorario", .tabela = "horariotrabalho", .referencias = "id"},
    {.campos = "codEscala", .tabela = "pt_escalas", .referencias = "codigo"},
};

constexpr ColunaDecl colunasPtPessoasEscalas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "id"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pessoa"},
    {.nome = "codEscala", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código da escala"},
    {.nome = "dataInicio", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de inicio"},
    {.nome = "dataAlteracao",
     .tipo = tcTimeStamp,
     .nulo = tcNotNull,
     .valorDefault = "NOW",
     .descricao = "Data de alteração"},
};

constexpr FkDecl fksPtPessoasEscalas[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
    {.campos = "codEscala", .tabela = "pt_escalas", .referencias = "codigo"},
};

constexpr IndexDecl indicesPtPessoasEscalas[] = {
    {.campos = "idPessoa", .nome = "idPessoapt_pessoas_escalas"},
    {.campos = "idPessoa,codEscala,dataInicio", .unico = true},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "pt_escalas",
     .descricao = "Tabela de definição de escalas",
     .log = "pt_escalas",
     .modulo = "@geral",
     .colunas = colunasPtEscalas,
     .primaryKey = "codigo",
     .fks = fksPtEscalas},
    {.nome = "pt_escalas_formacao",
     .descricao = "Formação da escala",
     .log = "pt_escalas_formacao",
     .modulo = "@geral",
     .colunas = colunasPtEscalasFormacao,
     .fks = fksPtEscalasFormacao},
    {.nome = "pt_pessoas_escalas",
     .descricao = "Lançamento de escalas",
     .log = "pt_pessoas_escalas",
     .modulo = "@geral",
     .colunas = colunasPtPessoasEscalas,
     .fks = fksPtPessoasEscalas,
     .indices = indicesPtPessoasEscalas},
    {.nome = "pt_pessoas_escalas_inc",
     .descricao = "Inculsão da escala de trabalho",
     .log = "pessoas_esc_inc_v",
     .modulo = "@geral",
     .copiaDe = "pt_pessoas_escalas"},
    {.nome = "pt_pessoas_escalas_alt",
     .descricao = "Alteração da escala de trabalho",
     .log = "pessoas_esc_alt_v",
     .modulo = "@geral",
     .copiaDe = "pt_pessoas_escalas"},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasEscalas{kTabelas};

}  // namespace kelpo::core::schema
