#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasCsParametrosGerais[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "promocao_TempServicoEfetivo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_par_ger_promTServ",
     .put = "putSimNao",
     .descricao = "Promoção por tempo de serviço Efetivo"},
    {.nome = "promocao_regras",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_par_ger_regra_prom",
     .put = "putSimNao",
     .descricao = "Uso obrigatório das regras para promoção"},
    {.nome = "progressaoHorizontalClasse",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_par_ger_perm_prog",
     .put = "putSimNao",
     .descricao = "Permitir progressão de classe na progressão horizontal"},
    {.nome = "controleCargoDepartamento",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_par_ger_cont_carg",
     .put = "putSimNao",
     .descricao = "Obrigar o controle de cargos por departamento"},
    {.nome = "bloquearCargoDepartamento",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_par_ger_bloq_carg",
     .put = "putSimNao",
     .descricao = "Obrigar o controle de cargos por departamento"},
    {.nome = "salarioCargoDepartamento",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_par_ger_salMaximo",
     .put = "putSimNao",
     .descricao = "Obrigar o controle de salário máximo de cargos por departamento"},
    {.nome = "eventosCargoDepartamento",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_par_ger_evento_car_dep",
     .put = "putSimNao",
     .descricao = "Obrigar o controle de eventos nos cargos por departamento"},
    {.nome = "controleLotacaoCargo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_par_ger_lota_cargo",
     .put = "putSimNao",
     .descricao = "Controlar a lotação de cargos por departamento"},
};

constexpr ColunaDecl colunasCargoHabilidades[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do Cargo"},
    {.nome = "idHabilidade", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Habilidade"},
    {.nome = "nivelObrig",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_car_hab_nivelObrig",
     .put = "putObrigatoriedade",
     .descricao = "Obrigatoriedade"},
    {.nome = "herdado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "herdado"},
};

constexpr FkDecl fksCargoHabilidades[] = {
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "idHabilidade", .tabela = "tabela_Habilidades", .referencias = "ID"},
};

constexpr ColunaDecl colunasCargoIdiomas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do Cargo"},
    {.nome = "idIdioma", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Idioma"},
    {.nome = "nivelMinimo",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_car_idi_nivMin",
     .put = "putNivelIdioma",
     .descricao = "Nível Mínimo do Idioma"},
    {.nome = "nivelObrig",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_car_idio_nivelObrig",
     .put = "putObrigatoriedade",
     .descricao = "Obrigatoriedade"},
    {.nome = "herdado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "herdado"},
};

constexpr FkDecl fksCargoIdiomas[] = {
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "idIdioma", .tabela = "tabela_Idiomas", .referencias = "ID"},
};

constexpr ColunaDecl colunasCargoCaracteristicas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do Cargo"},
    {.nome = "idCaracteristica", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Característica"},
};

constexpr FkDecl fksCargoCaracteristicas[] = {
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "idCaracteristica", .tabela = "tabela_Caracteristicas", .referencias = "ID"},
};

constexpr ColunaDecl colunasCargosFormacoes[] = {
    {.nome = "codcargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código  cargo"},
    {.nome = "idCursoFormacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID Curso Formacao"},
    {.nome = "nivelObrig",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_car_form_nivelObrig",
     .put = "putObrigatoriedade",
     .descricao = "Obrigatoriedade"},
};

constexpr FkDecl fksCargosFormacoes[] = {
    {.campos = "codcargo", .tabela = "cargos", .referencias = "codigo", .onDelete = tfCascade},
    {.campos = "idCursoFormacao", .tabela = "tabela_cursosFormacao", .referencias = "ID"},
};

constexpr ColunaDecl colunasFuncaoFormacoes[] = {
    {.nome = "codfuncao", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Codigo função"},
    {.nome = "idcursoformacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID Curso formação"},
    {.nome = "nivelObrig",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_fun_form_nivelObrig",
     .put = "putObrigatoriedade",
     .descricao = "Obrigatoriedade"},
};

constexpr FkDecl fksFuncaoFormacoes[] = {
    {.campos = "codfuncao", .tabela = "funcoes", .referencias = "codigo", .onDelete = tfCascade},
    {.campos = "idcursoformacao", .tabela = "tabela_cursosFormacao", .referencias = "ID"},
};

constexpr ColunaDecl colunasCargoCompetencias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do Cargo"},
    {.nome = "idCompetencia", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Competência"},
    {.nome = "nivelObrig",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_car_comp_nivelObrig",
     .put = "putObrigatoriedade",
     .descricao = "Obrigatoriedade"},
    {.nome = "herdado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "herdado"},
};

constexpr FkDecl fksCargoCompetencias[] = {
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "idCompetencia", .tabela = "tabela_competencias", .referencias = "ID"},
};

constexpr ColunaDecl colunasFuncaoHabilidades[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codFuncao", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Codigo da Função"},
    {.nome = "idHabilidade", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Habilidade"},
    {.nome = "nivelObrig",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_fun_hab_nivelObrig",
     .put = "putObrigatoriedade",
     .descricao = "Obrigatoriedade"},
    {.nome = "herdado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "herdado"},
};

constexpr FkDecl fksFuncaoHabilidades[] = {
    {.campos = "codFuncao", .tabela = "funcoes", .referencias = "codigo"},
    {.campos = "idHabilidade", .tabela = "tabela_Habilidades", .referencias = "ID"},
};

constexpr ColunaDecl colunasFuncaoIdiomas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codFuncao", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Codigo da Função"},
    {.nome = "idIdioma", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Idioma"},
    {.nome = "nivelObrig",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_fun_idio_nivelObrig",
     .put = "putObrigatoriedade",
     .descricao = "Obrigatoriedade"},
    {.nome = "nivelMinimo",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_fun_idi_nivMin",
     .put = "putNivelIdioma",
     .descricao = "Nível Mínimo do Idioma"},
    {.nome = "herdado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "herdado"},
};

constexpr FkDecl fksFuncaoIdiomas[] = {
    {.campos = "codFuncao", .tabela = "funcoes", .referencias = "codigo"},
    {.campos = "idIdioma", .tabela = "tabela_Idiomas", .referencias = "ID"},
};

constexpr ColunaDecl colunasFuncaoCompetencias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codFuncao", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Codigo da Função"},
    {.nome = "idCompetencia", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Competência"},
    {.nome = "nivelObrig",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_fun_comp_nivelObrig",
     .put = "putObrigatoriedade",
     .descricao = "Obrigatoriedade"},
    {.nome = "herdado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "herdado"},
};

constexpr FkDecl fksFuncaoCompetencias[] = {
    {.campos = "codFuncao", .tabela = "funcoes", .referencias = "codigo"},
    {.campos = "idCompetencia", .tabela = "tabela_competencias", .referencias = "ID"},
};

constexpr ColunaDecl colunasCargosDepartamentos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do Cargo"},
    {.nome = "codDepartamento",
     .tipo = tcVarchar,
     .tamanho = 13,
     .nulo = tcNotNull,
     .descricao = "Código do Departamento"},
    {.nome = "codTabelaSalario", .tipo = tcChar, .tamanho = 4, .descricao = "Código da tabela salarial"},
    {.nome = "idClasseTabela", .tipo = tcInt, .descricao = "ID da classe da tabela salarial"},
    {.nome = "numeroStep", .tipo = tcInt, .descricao = "Número do Step ( classe da tabela salarial )"},
    {.nome = "salarioMaximo",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .descricao = "Salário máximo do cargo"},
    {.nome = "controlarEventos",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Habilita controle de eventos"},
    {.nome = "numVagas", .tipo = tcInt, .descricao = "Número de vagas do cargo por departamento"},
};

constexpr FkDecl fksCargosDepartamentos[] = {
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo"},
    {.campos = "codTabelaSalario", .tabela = "cs_tabela_salarios", .referencias = "codigo"},
    {.campos = "idClasseTabela", .tabela = "cs_salarios_steps", .referencias = "id"},
};

constexpr ColunaDecl colunasEventosCargosDepartamentos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCargosDepartamentos",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID da lotação de cargos por departamento"},
    {.nome = "CodEvento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód evento"},
    {.nome = "valorMaximo",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .descricao = "Valor máximo do evento por cargo x departamento"},
};

constexpr FkDecl fksEventosCargosDepartamentos[] = {
    {.campos = "idCargosDepartamentos",
     .tabela = "cargos_departamentos",
     .referencias = "id",
     .onDelete = tfCascade},
    {.campos = "CodEvento", .tabela = "fp_eventos", .referencias = "codigo", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasCsAutorizacaoCriticas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do Cargo"},
    {.nome = "codDepartamento",
     .tipo = tcVarchar,
     .tamanho = 13,
     .nulo = tcNotNull,
     .descricao = "Código do Departamento"},
    {.nome = "CodEvento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód evento"},
    {.nome = "idCompetencia", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da competência"},
    {.nome = "valorCalculado",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .descricao = "Valor calculado na competência"},
    {.nome = "valorAutorizado",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .descricao = "Valor autorizado na competência"},
    {.nome = "autorizado", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Autorizado"},
    {.nome = "usuario", .tipo = tcVarchar, .tamanho = 20, .descricao = "Nome usuário"},
    {.nome = "codCritica", .tipo = tcChar, .tamanho = 3, .descricao = "Código da crítica"},
    {.nome = "observacao", .tipo = tcText, .descricao = "Observação da autorização"},
    {.nome = "dataAutorizacao", .tipo = tcTimeStamp, .descricao = "Data e hora da altorização"},
};

constexpr FkDecl fksCsAutorizacaoCriticas[] = {
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo"},
    {.campos = "CodEvento", .tabela = "fp_eventos", .referencias = "codigo", .onDelete = tfCascade},
    {.campos = "idCompetencia", .tabela = "competencias", .referencias = "ID", .onDelete = tfCascade},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "cs_parametros_gerais",
     .descricao = "Parametros Gerais de Cargos e Salarios",
     .log = "cs_parametros_gerais",
     .colunas = colunasCsParametrosGerais},
    {.nome = "cargo_habilidades",
     .descricao = "Habilidades Atreladas aos Cargos",
     .log = "cargo_habilidades",
     .colunas = colunasCargoHabilidades,
     .fks = fksCargoHabilidades},
    {.nome = "cargo_idiomas",
     .descricao = "Idiomas Atrelados aos Cargos",
     .log = "cargo_idiomas",
     .colunas = colunasCargoIdiomas,
     .fks = fksCargoIdiomas},
    {.nome = "cargo_caracteristicas",
     .descricao = "Características dos Cargos",
     .log = "cargo_caracteristica",
     .colunas = colunasCargoCaracteristicas,
     .fks = fksCargoCaracteristicas},
    {.nome = "cargos_formacoes",
     .descricao = "Cargos da Formações",
     .log = "cargos_formacoes",
     .colunas = colunasCargosFormacoes,
     .fks = fksCargosFormacoes},
    {.nome = "funcao_formacoes",
     .descricao = "Função da Formações",
     .log = "funcao_formacoes",
     .colunas = colunasFuncaoFormacoes,
     .fks = fksFuncaoFormacoes},
    {.nome = "cargo_competencias",
     .descricao = "Competências Atreladas aos Cargos",
     .log = "cargo_competencias",
     .colunas = colunasCargoCompetencias,
     .fks = fksCargoCompetencias},
    {.nome = "funcao_habilidades",
     .descricao = "Habilidades Atreladas às Funções",
     .log = "funcao_habilidades",
     .colunas = colunasFuncaoHabilidades,
     .fks = fksFuncaoHabilidades},
    {.nome = "funcao_idiomas",
     .descricao = "Idiomas Atrelados às Funções",
     .log = "funcao_idiomas",
     .colunas = colunasFuncaoIdiomas,
     .fks = fksFuncaoIdiomas},
    {.nome = "funcao_competencias",
     .descricao = "Competências Atreladas às Funções",
     .log = "funcao_competencias",
     .colunas = colunasFuncaoCompetencias,
     .fks = fksFuncaoCompetencias},
    {.nome = "cargos_departamentos",
     .descricao = "Cargos por Departamento",
     .log = "cargos_departamentos",
     .colunas = colunasCargosDepartamentos,
     .fks = fksCargosDepartamentos},
    {.nome = "eventos_cargos_departamentos",
     .descricao = "Eventos dos cargos por departamento",
     .log = "eventos_cargos_depar",
     .colunas = colunasEventosCargosDepartamentos,
     .fks = fksEventosCargosDepartamentos},
    {.nome = "cs_autorizacao_criticas",
     .descricao = "Críticas geradas pelo controle de cargo por departamento",
     .log = "cs_autor_crit",
     .colunas = colunasCsAutorizacaoCriticas,
     .fks = fksCsAutorizacaoCriticas},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasCargosSalariosCadastros{kTabelas};

}  // namespace kelpo::core::schema
