#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasSmtVacinas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 80, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "numRegistroANVISA",
     .tipo = tcVarchar,
     .tamanho = 10,
     .descricao = "Número do registro na ANVISA"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 2,
     .nulo = tcNotNull,
     .check = "chk_smt_vacinas_tipo",
     .put = "PutTipoVacina",
     .descricao = "Tipo"},
    {.nome = "classificacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_smt_vacinas_classificacao",
     .put = "PutClassificacaoVacina",
     .descricao = "Classificação"},
    {.nome = "doencasPrevencao", .tipo = tcText, .descricao = "Doenças que previne"},
    {.nome = "efeitosColaterais", .tipo = tcText, .descricao = "Efeitos colaterais"},
    {.nome = "riscosExposicao", .tipo = tcText, .descricao = "Riscos de exposião pela recusa"},
    {.nome = "numMesesImunizacao", .tipo = tcInt, .descricao = "Tempo de imunização em meses"},
    {.nome = "numAnosImunizacao", .tipo = tcInt, .descricao = "Tempo de imunização em anos"},
    {.nome = "disponivelHomens",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_smt_vacinas_dispHomens",
     .put = "putSimNao",
     .descricao = "Disponível para homens"},
    {.nome = "disponivelMulheres",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_smt_vacinas_dispMulheres",
     .put = "putSimNao",
     .descricao = "Disponível para mulheres"},
    {.nome = "evitarNaGravidez",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_smt_vacinas_evitarNaGrav",
     .put = "putSimNao",
     .descricao = "Evitar durante a gravidez"},
};

constexpr ColunaDecl colunasSmtVacinasDoses[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idVacina", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da vacina"},
    {.nome = "ordemDose", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ordem da dose"},
    {.nome = "mesesIntervalo",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "Intervalo entre as doses (em meses)"},
};

constexpr FkDecl fksSmtVacinasDoses[] = {
    {.campos = "idVacina", .tabela = "smt_vacinas", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSmtControleVacinas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idVacina", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da vacina"},
    {.nome = "idPCMSO", .tipo = tcInt, .descricao = "ID do PCMSO"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do colaborador"},
    {.nome = "serie", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Série de aplicação da dose"},
    {.nome = "ordemDose", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ordem da dose"},
    {.nome = "reforco",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_smt_contr_vac_reforco",
     .put = "putSimNao",
     .descricao = "Dose de reforço"},
    {.nome = "dataProgramada",
     .tipo = tcDate,
     .nulo = tcNotNull,
     .descricao = "Data programada para aplicação"},
    {.nome = "dataAplicacao", .tipo = tcDate, .descricao = "Data da aplicação"},
    {.nome = "dataControleSorologico", .tipo = tcDate, .descricao = "Data do controle sorológico"},
    {.nome = "localVacinacao",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_smt_contr_vac_localVac",
     .put = "PutLocalVacinacao",
     .descricao = "Local de vacinação"},
    {.nome = "numLoteVacina", .tipo = tcChar, .tamanho = 10, .descricao = "Nº de lote da vacina"},
    {.nome = "nomeCampanha", .tipo = tcVarchar, .tamanho = 80, .descricao = "Nome da campanha de vacinação"},
    {.nome = "situacaoAplicacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_smt_contr_vac_sitAplic",
     .put = "PutSituacaoVacinacao",
     .descricao = "Situação da aplicação"},
};

constexpr FkDecl fksSmtControleVacinas[] = {
    {.campos = "idVacina", .tabela = "smt_vacinas", .referencias = "id"},
    {.campos = "idPCMSO", .tabela = "pcmso", .referencias = "id"},
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
};

constexpr ColunaDecl colunasCargosVacinas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do cargo"},
    {.nome = "idVacina", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da vacina"},
};

constexpr FkDecl fksCargosVacinas[] = {
    {.campos = "idVacina", .tabela = "smt_vacinas", .referencias = "id"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasPcmsoVacinas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPCMSO", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do PCMSO"},
    {.nome = "codDepartamento", .tipo = tcVarchar, .tamanho = 13, .descricao = "Código do departamento"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .descricao = "Codigo do Cargo"},
    {.nome = "idVacina", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da vacina"},
};

constexpr FkDecl fksPcmsoVacinas[] = {
    {.campos = "idPCMSO", .tabela = "pcmso", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idVacina", .tabela = "smt_vacinas", .referencias = "id", .onDelete = tfCascade},
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo", .onUpdate = tfCascade},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo", .onUpdate = tfCascade},
};

constexpr ColunaDecl colunasSmtEpiRequisicoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 80, .nulo = tcNotNull, .descricao = "Nome da requisição"},
    {.nome = "dataRequisicao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da requisição"},
    {.nome = "observacoes", .tipo = tcText, .descricao = "Observações"},
    {.nome = "codErroQnd",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Código de erro retornando pelo Quenda"},
    {.nome = "descErroQnd", .tipo = tcText, .descricao = "Descrição do erro retornando pelo Quenda"},
    {.nome = "codRequisicaoQnd",
     .tipo = tcVarchar,
     .tamanho = 8,
     .descricao = "Código da requisição retornando pelo Quenda"},
    {.nome = "idPessoa", .tipo = tcInt, .descricao = "ID do colaborador"},
    {.nome = "idRequisitante", .tipo = tcInt, .descricao = "ID do requisitante"},
    {.nome = "codAplicacao", .tipo = tcVarchar, .tamanho = 6, .descricao = "Código da aplicação"},
};

constexpr FkDecl fksSmtEpiRequisicoes[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idRequisitante", .tabela = "pessoas", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSmtEpiRequisicoesItens[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "qtdRequisitada", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Quantidade requisitada"},
    {.nome = "complementoProduto", .tipo = tcText, .descricao = "Complemento da descrição do produto"},
    {.nome = "observacoes", .tipo = tcText, .descricao = "Observações"},
    {.nome = "codErroQnd",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Código de erro retornando pelo Quenda"},
    {.nome = "descErroQnd", .tipo = tcText, .descricao = "Descrição do erro retornando pelo Quenda"},
    {.nome = "idRequisicao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da requisição"},
    {.nome = "idEPI", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do EPI"},
    {.nome = "codAlmoxarifado",
     .tipo = tcVarchar,
     .tamanho = 3,
     .nulo = tcNotNull,
     .descricao = "Código do almoxarifado"},
};

constexpr FkDecl fksSmtEpiRequisicoesItens[] = {
    {.campos = "idRequisicao", .tabela = "smt_epi_requisicoes", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idEPI", .tabela = "epi_itens", .referencias = "id", .onDelete = tfCascade},
    {.campos = "codAlmoxarifado",
     .tabela = "smt_almoxarifados",
     .referencias = "codigo",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasCondicoesAmbientais[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do trabalhador"},
    {.nome = "dtIniCondicao",
     .tipo = tcDate,
     .nulo = tcNotNull,
     .descricao = "Data de início das atividades nas condições"},
    {.nome = "idAmbiente", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Código do ambiente de trabalho"},
    {.nome = "dscAtivDes",
     .tipo = tcVarchar,
     .tamanho = 999,
     .nulo = tcNotNull,
     .descricao = "Descrição das atividades"},
    {.nome = "obsCompl",
     .tipo = tcVarchar,
     .tamanho = 999,
     .descricao = "Observações complementares referentes a registros ambientais"},
    {.nome = "esocial_status",
     .tipo = tcInt,
     .tamanho = 3,
     .nulo = tcNotNull,
     .valorDefault = "-1",
     .descricao = "Código de status do eSocial"},
    {.nome = "importado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Identificação de informação importada"},
};

constexpr FkDecl fksCondicoesAmbientais[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idAmbiente", .tabela = "smt_ambientes", .referencias = "id"},
};

constexpr IndexDecl indicesCondicoesAmbientais[] = {
    {.campos = "idPessoa,dtIniCondicao", .nome = "cond_amb_unico", .unico = true},
};

constexpr ColunaDecl colunasCondicoesAgentes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCondAmb", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da condição ambiental"},
    {.nome = "codAgNoc",
     .tipo = tcVarchar,
     .tamanho = 9,
     .nulo = tcNotNull,
     .descricao = "Código do agente nocivo"},
    {.nome = "dscAgNoc", .tipo = tcVarchar, .tamanho = 999, .descricao = "Descrição do agente nocivo"},
    {.nome = "tpAval", .tipo = tcChar, .tamanho = 1, .descricao = "Tipo de avaliação do agente nocivo"},
    {.nome = "intConc",
     .tipo = tcDecimal,
     .tamanho = 10,
     .precisao = 4,
     .descricao = "Intensidade, concentração ou dose da exposição"},
    {.nome = "limTol",
     .tipo = tcDecimal,
     .tamanho = 10,
     .precisao = 4,
     .descricao = "Limite de tolerância calculado"},
    {.nome = "unMed",
     .tipo = tcVarchar,
     .tamanho = 2,
     .descricao = "Dose ou unidade de medida da intesidade ou concentração"},
    {.nome = "tecMedicao",
     .tipo = tcVarchar,
     .tamanho = 40,
     .descricao = "Técnica utilizada para medição da intensidade ou concentração"},
    {.nome = "numProcesso",
     .tipo = tcVarchar,
     .tamanho = 21,
     .descricao =
         "Nº do processo em caso de agente nocivo incluído por determinação administrativa ou judicial"},
    {.nome = "utilizaEpc",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "O empregador implementa medidas de proteção coletiva (EPC)"},
    {.nome = "eficEpc",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Indicativo de EPCs eficazes na neutralização do agente nocivo"},
    {.nome = "utilizaEpi",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Exigência de equipamento de proteção individual (EPI)"},
    {.nome = "eficEpi",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Indicativo de EPI eficaz na neutralização dos riscos"},
    {.nome = "medProtecao",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Tentativa de medidas de proteção coletiva inviabilizada"},
    {.nome = "condFuncto",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Condições de funcionamento do EPI ao longo do tempo"},
    {.nome = "usoInint",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Uso ininterrupto do EPI ao longo do tempo"},
    {.nome = "przValid",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Observado o prazo de validade do Certificado de Aprovação"},
    {.nome = "periodicTroca",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Observada a periodicidade de troca do item"},
    {.nome = "higienizacao",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Observada a higienização conforme orientação do fabricante"},
    {.nome = "importado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Identificação de informação importada"},
};

constexpr FkDecl fksCondicoesAgentes[] = {
    {.campos = "idCondAmb", .tabela = "condicoes_ambientais", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasCondicoesAgentesEpi[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idAgNoc", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do agente nocivo"},
    {.nome = "idEpi", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do item de EPI"},
};

constexpr FkDecl fksCondicoesAgentesEpi[] = {
    {.campos = "idAgNoc", .tabela = "condicoes_agentes", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idEpi", .tabela = "epi_itens", .referencias = "id"},
};

constexpr ColunaDecl colunasCondicoesResponsaveis[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCondAmb",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "Id do registro das condições ambientais"},
    {.nome = "idResponsavel",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "Id do responsável pelo registro ambiental"},
    {.nome = "importado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Identificação de informação importada"},
};

constexpr FkDecl fksCondicoesResponsaveis[] = {
    {.campos = "idCondAmb", .tabela = "condicoes_ambientais", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idResponsavel", .tabela = "smt_profissionais", .referencias = "id"},
};

constexpr IndexDecl indicesCondicoesResponsaveis[] = {
    {.campos = "idCondAmb,idResponsavel", .nome = "cond_respreg_unico", .unico = true},
};

constexpr ColunaDecl colunasSmtTabelaAgnoc[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 10,
     .nulo = tcNotNull,
     .descricao = "Código do agente nocivo"},
    {.nome = "agente",
     .tipo = tcVarchar,
     .tamanho = 160,
     .nulo = tcNotNull,
     .descricao = "Descrição do agente nocivo"},
};

constexpr IndexDecl indicesSmtTabelaAgnoc[] = {
    {.campos = "codigo", .unico = true},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "smt_vacinas", .descricao = "Vacinas", .log = "smt_vacinas", .colunas = colunasSmtVacinas},
    {.nome = "smt_vacinas_doses",
     .descricao = "Doses das vacinas",
     .log = "smt_vacinas_doses",
     .colunas = colunasSmtVacinasDoses,
     .fks = fksSmtVacinasDoses},
    {.nome = "smt_controle_vacinas",
     .descricao = "Controle de vacinas dos colaboradores",
     .log = "smt_controle_vacinas",
     .colunas = colunasSmtControleVacinas,
     .fks = fksSmtControleVacinas},
    {.nome = "cargos_vacinas",
     .descricao = "Vacinas inerentes ao cargo",
     .log = "cargos_vacinas",
     .colunas = colunasCargosVacinas,
     .fks = fksCargosVacinas},
    {.nome = "pcmso_vacinas",
     .descricao = "Vacinas inerentes ao PCMSO",
     .log = "pcmso_vacinas",
     .colunas = colunasPcmsoVacinas,
     .fks = fksPcmsoVacinas},
    {.nome = "smt_epi_requisicoes",
     .descricao = "Cadastro de requisições de EPI",
     .log = "smt_epi_requisicoes",
     .colunas = colunasSmtEpiRequisicoes,
     .fks = fksSmtEpiRequisicoes},
    {.nome = "smt_epi_requisicoes_itens",
     .descricao = "Cadastro de itens das requisições de EPI",
     .log = "smt_epi_requi_itens",
     .colunas = colunasSmtEpiRequisicoesItens,
     .fks = fksSmtEpiRequisicoesItens},
    {.nome = "condicoes_ambientais",
     .descricao = "Condições ambientes do trabalho - Agentes nocivos",
     .log = "condicoes_amb",
     .colunas = colunasCondicoesAmbientais,
     .fks = fksCondicoesAmbientais,
     .indices = indicesCondicoesAmbientais},
    {.nome = "condicoes_agentes",
     .descricao = "Relação dos agentes nocivos das condições ambientais",
     .log = "condicoes_agnoc",
     .colunas = colunasCondicoesAgentes,
     .fks = fksCondicoesAgentes},
    {.nome = "condicoes_agentes_epi",
     .descricao = "Informações relativas a EPI",
     .log = "condicoes_ag_epi",
     .colunas = colunasCondicoesAgentesEpi,
     .fks = fksCondicoesAgentesEpi},
    {.nome = "condicoes_responsaveis",
     .descricao = "Relação dos responsáveis pelos registros ambientais",
     .log = "condicoes_resp",
     .colunas = colunasCondicoesResponsaveis,
     .fks = fksCondicoesResponsaveis,
     .indices = indicesCondicoesResponsaveis},
    {.nome = "smt_tabela_agnoc",
     .descricao = "Tabela de agentes nocivos",
     .log = "smt_tabela_agnoc",
     .colunas = colunasSmtTabelaAgnoc,
     .indices = indicesSmtTabelaAgnoc},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasMedicinaVacinas{kTabelas};

namespace {

constexpr ColunaDecl colunasEpiMovimentacao0[] = {
    {.nome = "idRequisicao", .tipo = tcInt, .descricao = "ID da Requisição"},
};

constexpr FkDecl fksEpiMovimentacao0[] = {
    {.campos = "idRequisicao", .tabela = "smt_epi_requisicoes", .referencias = "id"},
};

constexpr AdicaoDecl kAdicoes[] = {
    {.tabela = "epi_movimentacao",
     .apos = "smt_epi_requisicoes",
     .colunas = colunasEpiMovimentacao0,
     .fks = fksEpiMovimentacao0},
};

}  // namespace

const std::span<const AdicaoDecl> kTabelasMedicinaVacinasAdicoes{kAdicoes};

}  // namespace kelpo::core::schema
