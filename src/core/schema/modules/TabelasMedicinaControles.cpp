#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasEpcGrupos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID do grupo de EPC"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 70,
     .nulo = tcNotNull,
     .descricao = "Nome do grupo de EPC"},
};

constexpr ColunaDecl colunasEpcItens[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do item do EPC"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome do item do EPC"},
    {.nome = "numSerieFabricante",
     .tipo = tcVarchar,
     .tamanho = 25,
     .descricao = "Número de série do fabricante"},
    {.nome = "dataInicioValidade", .tipo = tcDate, .descricao = "Data de início da validade do EPC"},
    {.nome = "dataFimValidade", .tipo = tcDate, .descricao = "Data de final da validade do EPC"},
    {.nome = "dataRecarga", .tipo = tcDate, .descricao = "Data da última recarga"},
    {.nome = "especificacao", .tipo = tcVarchar, .tamanho = 150, .descricao = "Especificações do EPC"},
    {.nome = "modelo", .tipo = tcVarchar, .tamanho = 25, .descricao = "Modelo do EPC"},
    {.nome = "capacidade", .tipo = tcDecimal, .tamanho = 9, .precisao = 2, .descricao = "Capacidade do EPC"},
    {.nome = "unidade",
     .tipo = tcVarchar,
     .tamanho = 3,
     .check = "chk_epc_itens_unidade",
     .put = "putTipoUnidade",
     .descricao = "Unidade"},
    {.nome = "idGrupo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Grupo de EPC"},
    {.nome = "codHierarquia",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Código da Hierarquia"},
    {.nome = "codDepartamento",
     .tipo = tcVarchar,
     .tamanho = 13,
     .nulo = tcNotNull,
     .descricao = "Código do Departamento"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "A",
     .check = "chk_epc_itens_status",
     .put = "putStatus",
     .descricao = "Status do equipamento"},
    {.nome = "dataEntrega", .tipo = tcDate, .descricao = "Data da Entrega do EPC"},
    {.nome = "dataVencimento", .tipo = tcDate, .descricao = "Data de Vencimento do EPC"},
    {.nome = "idResponsavelEntrega", .tipo = tcInt, .descricao = "Responsável pela Entrega do EPC"},
    {.nome = "idResponsavelDepartamento", .tipo = tcInt, .descricao = "Responsável pelo Departamento do EPC"},
    {.nome = "quantidade", .tipo = tcInt, .valorDefault = "0", .descricao = "Quantidade de EPC"},
};

constexpr FkDecl fksEpcItens[] = {
    {.campos = "idResponsavelEntrega", .tabela = "smt_profissionais", .referencias = "id"},
    {.campos = "idResponsavelDepartamento", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idGrupo", .tabela = "epc_grupos", .referencias = "id"},
    {.campos = "codHierarquia", .tabela = "hierarquias", .referencias = "codigo"},
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo"},
};

constexpr IndexDecl indicesEpcItens[] = {
    {.campos = "idResponsavelEntrega", .nome = "idResponsavelEntregaepc_it"},
    {.campos = "idResponsavelDepartamento", .nome = "idResponsavelDepartamentoe"},
};

constexpr ColunaDecl colunasCargosExames[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód do cargo"},
    {.nome = "idExame", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do exame"},
    {.nome = "validoHomem",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_carg_exa_valHom",
     .put = "putSimNao",
     .descricao = "Válido homem"},
    {.nome = "validoMulher",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_carg_exa_vamMul",
     .put = "putSimNao",
     .descricao = "Válido mulher"},
    {.nome = "reqAdmissional",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_carg_exa_admissiona",
     .put = "putSimNao",
     .descricao = "Admissional"},
    {.nome = "reqPeriodico",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_carg_exa_perioodico",
     .put = "putSimNao",
     .descricao = "Periódico"},
    {.nome = "reqRetornoTrabalho",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_carg_exa_retTrab",
     .put = "putSimNao",
     .descricao = "Retorno trabalho"},
    {.nome = "reqAlteracaoFuncao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_carg_exa_altFunc",
     .put = "putSimNao",
     .descricao = "Alteração função"},
    {.nome = "reqDemissional",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_carg_exa_demissional",
     .put = "putSimNao",
     .descricao = "Demissional"},
    {.nome = "freqPrimeiroPeriodico", .tipo = tcInt, .descricao = "Primeiro Periódico"},
    {.nome = "freq18e45anos", .tipo = tcInt, .descricao = "18 e 45 anos"},
    {.nome = "freqMenorIdoso", .tipo = tcInt, .descricao = "Menor / Idoso"},
};

constexpr FkDecl fksCargosExames[] = {
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "idExame", .tabela = "smt_tabela_exames", .referencias = "id"},
};

constexpr ColunaDecl colunasFuncoesExames[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codFuncao", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód da função"},
    {.nome = "idExame", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do exame"},
    {.nome = "validoHomem",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_func_exa_validoHomem",
     .put = "putSimNao",
     .descricao = "Válido homem"},
    {.nome = "validoMulher",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_func_exa_validoMulher",
     .put = "putSimNao",
     .descricao = "Válido mulher"},
    {.nome = "reqAdmissional",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_func_exa_reqAdmissional",
     .put = "putSimNao",
     .descricao = "Admissional"},
    {.nome = "reqPeriodico",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_func_exa_reqPeriodico",
     .put = "putSimNao",
     .descricao = "Periódico"},
    {.nome = "reqRetornoTrabalho",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_func_exa_reqRetTrab",
     .put = "putSimNao",
     .descricao = "Retorno trabalho"},
    {.nome = "reqAlteracaoFuncao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_func_exa_reqAltFuncao",
     .put = "putSimNao",
     .descricao = "Alteração função"},
    {.nome = "reqDemissional",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_func_exa_reqDemissional",
     .put = "putSimNao",
     .descricao = "Demissional"},
    {.nome = "freqPrimeiroPeriodico", .tipo = tcInt, .descricao = "Primeiro Periódico"},
    {.nome = "freq18e45anos", .tipo = tcInt, .descricao = "18 e 45 anos"},
    {.nome = "freqMenorIdoso", .tipo = tcInt, .descricao = "Menor / Idoso"},
};

constexpr FkDecl fksFuncoesExames[] = {
    {.campos = "codFuncao", .tabela = "funcoes", .referencias = "codigo"},
    {.campos = "idExame", .tabela = "smt_tabela_exames", .referencias = "id"},
};

constexpr ColunaDecl colunasPppMonitoramentoBiologico[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id do monitoramento biológico"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da Pessoa"},
    {.nome = "dataExame", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data do exame"},
    {.nome = "codSituacaoSmt",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_ppp_monitBio_codSitSmt",
     .put = "putSituacoesSmt",
     .descricao = "Código da situação no SMT"},
    {.nome = "descNaturezaExame",
     .tipo = tcVarchar,
     .tamanho = 120,
     .descricao = "descrição da natuereza do exame"},
    {.nome = "tipoExame",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_ppp_monitBio_tipoExame",
     .put = "putTipoExameClinicoRelatorio",
     .descricao = "Tipo do exame"},
    {.nome = "subTipoExame",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_ppp_monitBio_subTipoExame",
     .put = "putSubTipoExameClinicoRelatorio",
     .descricao = "Sub Tipo do exame"},
    {.nome = "resultado",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_ppp_monitBio_resultado",
     .put = "putResultadoCompleto",
     .descricao = "Resultado"},
    {.nome = "resultadoAlterado",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_ppp_monitBio_resultAlt",
     .put = "putResultadoOrigem",
     .descricao = "resultado alterado"},
};

constexpr FkDecl fksPppMonitoramentoBiologico[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
};

constexpr IndexDecl indicesPppMonitoramentoBiologico[] = {
    {.campos = "idPessoa", .nome = "idPessoappp_monitoramentoB"},
};

constexpr ColunaDecl colunasSmtAmbientesRiscos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id do risco do ambiente"},
    {.nome = "idambiente", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do ambiente"},
    {.nome = "idrisco", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do risco"},
    {.nome = "utilizaepc",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_smt_amb_riscos_utilepc",
     .put = "putUtilizacaoEPC",
     .descricao = "Utilização de EPC"},
    {.nome = "excluido",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Excluído"},
    {.nome = "utilizaEpi", .tipo = tcChar, .tamanho = 1, .descricao = "Ambiente exige EPI"},
};

constexpr FkDecl fksSmtAmbientesRiscos[] = {
    {.campos = "idrisco", .tabela = "smt_tabela_riscos", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idambiente", .tabela = "smt_ambientes", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSmtAnalisePreRisco[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome da Análise"},
    {.nome = "descricao", .tipo = tcText, .descricao = "Descrição do Trabalho"},
    {.nome = "recomendacoes", .tipo = tcText, .descricao = "Recomendações"},
    {.nome = "data", .tipo = tcDate, .descricao = "Data"},
    {.nome = "validade", .tipo = tcDate, .descricao = "Validade"},
    {.nome = "codQuestionario", .tipo = tcChar, .tamanho = 3, .descricao = "Código do Questionário"},
    {.nome = "codAmbiente", .tipo = tcVarchar, .tamanho = 6, .descricao = "Código do Ambiente"},
    {.nome = "idResponsavelEquipe", .tipo = tcInt, .descricao = "Reponsável pela equipe"},
    {.nome = "idResponsavelAtividade", .tipo = tcInt, .descricao = "Responsável pela atividade"},
    {.nome = "idProfissionalSESMT", .tipo = tcInt, .descricao = "Profissional SESMT"},
    {.nome = "liberacao",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_smt_anal_pre_risco_lib",
     .put = "putSimNao",
     .descricao = "Servico Liberado?"},
};

constexpr FkDecl fksSmtAnalisePreRisco[] = {
    {.campos = "codQuestionario",
     .tabela = "modelo_questionarios",
     .referencias = "codigo",
     .onDelete = tfCascade},
    {.campos = "idResponsavelEquipe", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idResponsavelAtividade", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idProfissionalSESMT", .tabela = "pessoas", .referencias = "id"},
};

constexpr ColunaDecl colunasSmtAnaliriscoEquipe[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idAnaliseRisco", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Análise de risco"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da pessoa"},
};

constexpr FkDecl fksSmtAnaliriscoEquipe[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idAnaliseRisco",
     .tabela = "smt_analise_pre_risco",
     .referencias = "id",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSmtRespostasAnalisePre[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPergunta", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da pergunta"},
    {.nome = "idAnalisePreRisco",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID da análise preliminar de risco"},
    {.nome = "valor", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Valor resposta"},
    {.nome = "objetiva", .tipo = tcChar, .tamanho = 1, .descricao = "Resposta objetiva"},
    {.nome = "aberta", .tipo = tcText, .descricao = "Resposta aberta"},
    {.nome = "idopobjetiva", .tipo = tcInt, .descricao = "ID Opção objetiva"},
    {.nome = "idopmultipla", .tipo = tcInt, .descricao = "ID Opções Multiplas"},
};

constexpr FkDecl fksSmtRespostasAnalisePre[] = {
    {.campos = "idPergunta", .tabela = "quest_perguntas", .referencias = "id"},
    {.campos = "idAnalisePreRisco",
     .tabela = "smt_analise_pre_risco",
     .referencias = "id",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSmtPermissaoTrabalho[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome da Permissão"},
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 6,
     .nulo = tcNotNull,
     .descricao = "Código da Permissão de trabalho"},
    {.nome = "codAmbiente", .tipo = tcVarchar, .tamanho = 6, .descricao = "Ambiente de trabalho"},
    {.nome = "dataEmissao", .tipo = tcDate, .descricao = "Data de Emissão da permissão de trabalho"},
    {.nome = "horaAutorizacao",
     .tipo = tcTime,
     .descricao = "Hora da autorização de permissao de trabalho especial"},
    {.nome = "horaRevalidacaoIni",
     .tipo = tcTime,
     .descricao = "Hora revalidação inicial da permissao de trabalho especial"},
    {.nome = "horaRevalidacaoFim",
     .tipo = tcTime,
     .descricao = "Hora revalidação final da permissao de trabalho especial"},
    {.nome = "horaFinalizacao",
     .tipo = tcTime,
     .descricao = "Hora revalidação final da permissao de trabalho especial"},
    {.nome = "descricaoServico", .tipo = tcText, .descricao = "Descrição do serviço"},
    {.nome = "codQuestionario", .tipo = tcChar, .tamanho = 3, .descricao = "Código do questionario"},
    {.nome = "idEmitente", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do emitente credenciado"},
    {.nome = "idExecutante", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do executante credenciado"},
};

constexpr FkDecl fksSmtPermissaoTrabalho[] = {
    {.campos = "codQuestionario",
     .tabela = "modelo_questionarios",
     .referencias = "codigo",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSmtPermissaoEquipe[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da pessoa na equipe"},
    {.nome = "idPermTrabalho", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da permissão de trabalho"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Tipo do membro da equipe"},
};

constexpr FkDecl fksSmtPermissaoEquipe[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idPermTrabalho",
     .tabela = "smt_permissao_trabalho",
     .referencias = "id",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSmtRespostasPermissao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPergunta", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da pergunta"},
    {.nome = "idPermTrabalho", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da permissão de trabalho"},
    {.nome = "valor", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Valor resposta"},
    {.nome = "objetiva", .tipo = tcChar, .tamanho = 1, .descricao = "Resposta objetiva"},
    {.nome = "aberta", .tipo = tcText, .descricao = "Resposta aberta"},
    {.nome = "idopobjetiva", .tipo = tcInt, .descricao = "ID Opção objetiva"},
    {.nome = "idopmultipla", .tipo = tcInt, .descricao = "ID Opções Multiplas"},
};

constexpr FkDecl fksSmtRespostasPermissao[] = {
    {.campos = "idPergunta", .tabela = "quest_perguntas", .referencias = "id"},
    {.campos = "idPermTrabalho",
     .tabela = "smt_permissao_trabalho",
     .referencias = "id",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSmtPermRelacionadas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPermissao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da permissão"},
    {.nome = "idPermRelacionada",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID da permissão relacionada"},
};

constexpr FkDecl fksSmtPermRelacionadas[] = {
    {.campos = "idPermissao", .tabela = "smt_permissao_trabalho", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idPermRelacionada",
     .tabela = "smt_permissao_trabalho",
     .referencias = "id",
     .onDelete = tfCascade},
};

constexpr IndexDecl indicesSmtPermRelacionadas[] = {
    {.campos = "idPermissao,idPermRelacionada", .unico = true},
};

constexpr ColunaDecl colunasSmtAreasTrabalho[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 80,
     .nulo = tcNotNull,
     .descricao = "Nome da área de trabalho"},
};

constexpr ColunaDecl colunasSmtCapacitacao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 80, .nulo = tcNotNull, .descricao = "Nome da capacitação"},
    {.nome = "duracao", .tipo = tcTime, .nulo = tcNotNull, .descricao = "Duração da capacitação"},
    {.nome = "nr", .tipo = tcVarchar, .tamanho = 30, .descricao = "Número da NR"},
};

constexpr ColunaDecl colunasSmtCapacitacaoConteudo[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 80,
     .nulo = tcNotNull,
     .descricao = "Nome do conteúdo da capacitação"},
    {.nome = "idCapacitacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da capacitação"},
};

constexpr FkDecl fksSmtCapacitacaoConteudo[] = {
    {.campos = "idCapacitacao", .tabela = "smt_capacitacao", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSmtCapacitacaoPpra[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCapacitacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da capacitação"},
    {.nome = "idAreaTrabalho", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da área de trabalho"},
    {.nome = "idPPRA", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do PGR"},
};

constexpr FkDecl fksSmtCapacitacaoPpra[] = {
    {.campos = "idCapacitacao", .tabela = "smt_capacitacao", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idAreaTrabalho", .tabela = "smt_areas_trabalho", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idPPRA", .tabela = "ppra", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasPpraAvaliacao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codDepartamento",
     .tipo = tcVarchar,
     .tamanho = 13,
     .nulo = tcNotNull,
     .descricao = "Código do departamento"},
    {.nome = "idPPRA", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do PPRA"},
    {.nome = "fonteExposicao",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .descricao = "Fonte de exposição"},
    {.nome = "microorganismos", .tipo = tcText, .descricao = "Microorganismos presumíveis"},
    {.nome = "medidas", .tipo = tcText, .descricao = "Medidas preventivas"},
    {.nome = "reservatorio", .tipo = tcText, .descricao = "Reservatório do agente"},
    {.nome = "transmissao", .tipo = tcText, .descricao = "Via de transmissão"},
    {.nome = "transmissibilidade",
     .tipo = tcInt,
     .check = "chk_ppra_aval_transmiss",
     .put = "PutPrioridade",
     .descricao = "Transmissibilidade do agente"},
    {.nome = "patogenicidade",
     .tipo = tcInt,
     .check = "chk_ppra_aval_patogenic",
     .put = "PutPrioridade",
     .descricao = "Patogenicidade do agente"},
    {.nome = "virulencia",
     .tipo = tcInt,
     .check = "chk_ppra_aval_virulencia",
     .put = "PutPrioridade",
     .descricao = "VirulÊncia do agente"},
    {.nome = "classificacao", .tipo = tcVarchar, .tamanho = 20, .descricao = "Classificação do grupo"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_ppra_aval_tipo",
     .put = "PutTipoAvaliacao",
     .descricao = "Tipo"},
    {.nome = "relatar_persistencia_agente", .tipo = tcText, .descricao = "Persistência do Agente"},
    {.nome = "estudo_epidem_unidade",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_ppra_aval_est_epi_unidade",
     .put = "putSimNao",
     .descricao = "Estudo na unidade"},
    {.nome = "estudo_epidem_instituicao",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_ppra_aval_est_epi_institu",
     .put = "putSimNao",
     .descricao = "Estudo na instituição"},
    {.nome = "dados_estatisticos_agente",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_ppra_aval_dad_est_agente",
     .put = "putSimNao",
     .descricao = "Relatório do último semestre"},
    {.nome = "observacoes", .tipo = tcText, .descricao = "Observações"},
};

constexpr FkDecl fksPpraAvaliacao[] = {
    {.campos = "idPPRA", .tabela = "ppra", .referencias = "id", .onDelete = tfCascade},
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasPpraReavaliacao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPPRA", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do PGR"},
    {.nome = "idAmbiente", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Ambiente"},
    {.nome = "descLocal", .tipo = tcText, .descricao = "Descrição do local de trabalho"},
    {.nome = "procedimentos", .tipo = tcText, .descricao = "Procedimentos"},
    {.nome = "exposicao",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_ppra_reavaliacao_exposicao",
     .put = "PutIntensidade",
     .descricao = "Exposição"},
    {.nome = "descAtividades", .tipo = tcText, .descricao = "Descrição de atividades"},
};

constexpr FkDecl fksPpraReavaliacao[] = {
    {.campos = "idPPRA", .tabela = "ppra", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idAmbiente", .tabela = "smt_ambientes", .referencias = "id", .onUpdate = tfCascade},
};

constexpr ColunaDecl colunasPpraReavaliacaoDepartamentos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idReavaliacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da reavaliação do PGR"},
    {.nome = "codDepartamento", .tipo = tcVarchar, .tamanho = 13, .descricao = "Código do departamento"},
};

constexpr FkDecl fksPpraReavaliacaoDepartamentos[] = {
    {.campos = "idReavaliacao", .tabela = "ppra_reavaliacao", .referencias = "id", .onDelete = tfCascade},
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasPpraEpiCargos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPPRA", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do PGR"},
    {.nome = "idEPI", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do EPI"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do Cargo"},
    {.nome = "descricao", .tipo = tcText, .descricao = "Descrição"},
    {.nome = "observacao", .tipo = tcText, .descricao = "Observacão"},
};

constexpr FkDecl fksPpraEpiCargos[] = {
    {.campos = "idPPRA", .tabela = "ppra", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idEPI", .tabela = "epi_itens", .referencias = "id", .onUpdate = tfCascade},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo", .onUpdate = tfCascade},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "epc_grupos",
     .descricao = "Grupos de equipamentos de proteção coletivos",
     .log = "epc_grupos",
     .colunas = colunasEpcGrupos},
    {.nome = "epc_itens",
     .descricao = "Itens de equipamentos de proteção coletivos",
     .log = "epc_itens",
     .colunas = colunasEpcItens,
     .primaryKey = "codigo",
     .fks = fksEpcItens,
     .indices = indicesEpcItens},
    {.nome = "cargos_exames",
     .descricao = "Exames periódicos para cargos",
     .log = "cargos_exames",
     .colunas = colunasCargosExames,
     .fks = fksCargosExames},
    {.nome = "funcoes_exames",
     .descricao = "Exames periódicos para funções",
     .log = "funcoes_exames",
     .colunas = colunasFuncoesExames,
     .fks = fksFuncoesExames},
    {.nome = "ppp_monitoramentoBiologico",
     .descricao = "Cadastro e carregamento de Monitoração biológica",
     .log = "ppp_monitoramentobio",
     .colunas = colunasPppMonitoramentoBiologico,
     .fks = fksPppMonitoramentoBiologico,
     .indices = indicesPppMonitoramentoBiologico},
    {.nome = "smt_ambientes_riscos",
     .descricao = "Tabela de riscos no ambientes",
     .log = "smt_ambientes_riscos",
     .colunas = colunasSmtAmbientesRiscos,
     .fks = fksSmtAmbientesRiscos},
    {.nome = "smt_analise_pre_risco",
     .descricao = "Análise preliminar de riscos",
     .log = "smt_analise_pre_risc",
     .colunas = colunasSmtAnalisePreRisco,
     .fks = fksSmtAnalisePreRisco},
    {.nome = "smt_analirisco_equipe",
     .descricao = "Análise preliminar de risco x pessoas",
     .log = "smt_analirisco_equip",
     .colunas = colunasSmtAnaliriscoEquipe,
     .fks = fksSmtAnaliriscoEquipe},
    {.nome = "smt_respostas_analise_pre",
     .descricao = "Resposta análise preliminar de riscos",
     .log = "smt_respostas_anali",
     .colunas = colunasSmtRespostasAnalisePre,
     .fks = fksSmtRespostasAnalisePre},
    {.nome = "smt_permissao_trabalho",
     .descricao = "Permissão de trabalho",
     .log = "smt_perm_trabalho",
     .colunas = colunasSmtPermissaoTrabalho,
     .fks = fksSmtPermissaoTrabalho},
    {.nome = "smt_permissao_equipe",
     .descricao = "Permissão de trabalho - Equipe",
     .log = "smt_perm_equipe",
     .colunas = colunasSmtPermissaoEquipe,
     .fks = fksSmtPermissaoEquipe},
    {.nome = "smt_respostas_permissao",
     .descricao = "Resposta permisão de trabalho",
     .log = "smt_respostas_perm",
     .colunas = colunasSmtRespostasPermissao,
     .fks = fksSmtRespostasPermissao},
    {.nome = "smt_perm_relacionadas",
     .descricao = "Relacionamento de Permissões de trabalho",
     .colunas = colunasSmtPermRelacionadas,
     .fks = fksSmtPermRelacionadas,
     .indices = indicesSmtPermRelacionadas},
    {.nome = "smt_areas_trabalho",
     .descricao = "Áreas de trabalho",
     .log = "smt_areas_trabalho",
     .colunas = colunasSmtAreasTrabalho},
    {.nome = "smt_capacitacao",
     .descricao = "Capacitação",
     .log = "smt_capacitacao",
     .colunas = colunasSmtCapacitacao},
    {.nome = "smt_capacitacao_conteudo",
     .descricao = "Capacitação - Conteúdo",
     .log = "smt_capac_conteudo",
     .colunas = colunasSmtCapacitacaoConteudo,
     .fks = fksSmtCapacitacaoConteudo},
    {.nome = "smt_capacitacao_ppra",
     .descricao = "PGR - Capacitação",
     .log = "smt_capacitacao_ppra",
     .colunas = colunasSmtCapacitacaoPpra,
     .fks = fksSmtCapacitacaoPpra},
    {.nome = "ppra_avaliacao",
     .descricao = "PGR - Avaliação de risco biológico",
     .log = "ppra_avaliacao",
     .colunas = colunasPpraAvaliacao,
     .fks = fksPpraAvaliacao},
    {.nome = "ppra_reavaliacao",
     .descricao = "PGR - Reavaliação dos riscos",
     .log = "ppra_reavaliacao",
     .colunas = colunasPpraReavaliacao,
     .fks = fksPpraReavaliacao},
    {.nome = "ppra_reavaliacao_departamentos",
     .descricao = "PGR - Reavaliação dos riscos x Departamentos",
     .log = "ppra_reavaliacao_dep",
     .colunas = colunasPpraReavaliacaoDepartamentos,
     .fks = fksPpraReavaliacaoDepartamentos},
    {.nome = "ppra_epi_cargos",
     .descricao = "PGR - EPI x Cargo",
     .log = "ppra_epi_cargos",
     .colunas = colunasPpraEpiCargos,
     .fks = fksPpraEpiCargos},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasMedicinaControles{kTabelas};

}  // namespace kelpo::core::schema
