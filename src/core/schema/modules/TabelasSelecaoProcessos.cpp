#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasSelRequisicoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoaRequisitante", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do requisitante"},
    {.nome = "dataRequisicao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da requisição"},
    {.nome = "idMotivo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do motivo"},
    {.nome = "tipoContratacao",
     .tipo = tcVarchar,
     .tamanho = 2,
     .nulo = tcNotNull,
     .check = "chk_sel_requisicoes_tipoContr",
     .put = "putRegimeContratacao",
     .descricao = "Tipo da contratação"},
    {.nome = "codVinculo", .tipo = tcChar, .tamanho = 2, .descricao = "Código do vínculo"},
    {.nome = "codCategoria", .tipo = tcChar, .tamanho = 2, .descricao = "Código da categoria"},
    {.nome = "qtdVagas", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Qtd de vagas"},
    {.nome = "valorRemuneracao", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Remuneração"},
    {.nome = "dataPrevAdmissao", .tipo = tcDate, .descricao = "Data prevista da admissão"},
    {.nome = "idHorarioTrabalho", .tipo = tcInt, .descricao = "Id do horário de trabalho"},
    {.nome = "idPessoaResponsavel", .tipo = tcInt, .descricao = "Id do responsável"},
    {.nome = "idEmpresaSelecao", .tipo = tcInt, .descricao = "Id empresa terceirizada"},
    {.nome = "codHierarquia", .tipo = tcVarchar, .tamanho = 15, .descricao = "Código da hierarquia"},
    {.nome = "codDepartamento", .tipo = tcVarchar, .tamanho = 13, .descricao = "Código do departamento"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .descricao = "Código do cargo"},
    {.nome = "codFuncao", .tipo = tcChar, .tamanho = 4, .descricao = "Código da função"},
    {.nome = "disponivelPortal",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .descricao = "Disponível no portal"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "N",
     .descricao = "Status da Requisição"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome da Requisição"},
    {.nome = "descricao", .tipo = tcText, .descricao = "Descrição da Requisição"},
    {.nome = "codFamiliaCargo", .tipo = tcVarchar, .tamanho = 4, .descricao = "Familia do Cargo"},
};

constexpr FkDecl fksSelRequisicoes[] = {
    {.campos = "idMotivo", .tabela = "sel_tabela_motivos", .referencias = "id"},
    {.campos = "idHorarioTrabalho", .tabela = "horariotrabalho", .referencias = "id"},
    {.campos = "codHierarquia", .tabela = "hierarquias", .referencias = "codigo"},
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "codFuncao", .tabela = "funcoes", .referencias = "codigo"},
    {.campos = "idPessoaRequisitante", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idPessoaResponsavel", .tabela = "pessoas", .referencias = "id"},
    {.campos = "codFamiliaCargo", .tabela = "cs_familias_cargos", .referencias = "codigo"},
};

constexpr IndexDecl indicesSelRequisicoes[] = {
    {.campos = "idPessoaRequisitante", .nome = "idPessoaRequisitantesel_re"},
    {.campos = "idPessoaResponsavel", .nome = "idPessoaResponsavelsel_req"},
};

constexpr ColunaDecl colunasSelRequisicoesEmails[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idRequisicao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da requisição"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do colaborador"},
};

constexpr FkDecl fksSelRequisicoesEmails[] = {
    {.campos = "idRequisicao", .tabela = "sel_requisicoes", .referencias = "ID", .onDelete = tfCascade},
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
};

constexpr IndexDecl indicesSelRequisicoesEmails[] = {
    {.campos = "idPessoa", .nome = "idPessoasel_requisicoes_em"},
};

constexpr ColunaDecl colunasSelProcessos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_sel_processos_tipo",
     .put = "putTipoProcessoSeletivo",
     .descricao = "Tipo"},
    {.nome = "dataInicio", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de início"},
    {.nome = "dataFim", .tipo = tcDate, .descricao = "Data final"},
    {.nome = "dataValidade", .tipo = tcDate, .descricao = "Validade do processo seletivo"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_sel_processos_status",
     .put = "putStatusProcessoSeletivo",
     .descricao = "Status"},
    {.nome = "numeroContrato",
     .tipo = tcVarchar,
     .tamanho = 20,
     .descricao = "Número do contrato do processo seletivo"},
    {.nome = "obs", .tipo = tcText, .descricao = "Observação"},
    {.nome = "idPessoaResponsavel", .tipo = tcInt, .descricao = "Id da pessoa responsável"},
    {.nome = "idRequisicao", .tipo = tcInt, .descricao = "Id da requisição"},
    {.nome = "idModeloProcesso", .tipo = tcInt, .descricao = "Id do modelo de processo"},
    {.nome = "idEmpresaSelecao", .tipo = tcInt, .descricao = "Id da empresa para seleção"},
    {.nome = "codTabelaConceito", .tipo = tcChar, .tamanho = 2, .descricao = "Cód tabela conceito"},
    {.nome = "disponivelPortal",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_sel_processos_dispPortal",
     .put = "putSimNao",
     .descricao = "Disponível no portal"},
    {.nome = "codEmailAprovado",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail do aprovado"},
    {.nome = "codEmailReqResp",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail do requisitante/responsável"},
    {.nome = "codEmailNaoSelecionado",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail do não selecionado"},
    {.nome = "codEmailAvisoPortal",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail do aviso de inscirção do candidato pelo portal"},
    {.nome = "entradaCandPortal",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_sel_processos_entCandPort",
     .put = "putSimNao",
     .descricao = "Permitir inscrição do candidato no proc. pelo portal"},
    {.nome = "idEtapaLimitePortal",
     .tipo = tcInt,
     .descricao = "Id da etapa limite para o cand. entrar no proc. pelo portal"},
};

constexpr FkDecl fksSelProcessos[] = {
    {.campos = "idPessoaResponsavel", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idRequisicao", .tabela = "sel_requisicoes", .referencias = "id"},
    {.campos = "codTabelaConceito", .tabela = "tabela_conceitos", .referencias = "codigo"},
    {.campos = "codEmailAprovado", .tabela = "modelo_emails", .referencias = "codigo"},
    {.campos = "codEmailReqResp", .tabela = "modelo_emails", .referencias = "codigo"},
    {.campos = "codEmailNaoSelecionado", .tabela = "modelo_emails", .referencias = "codigo"},
    {.campos = "codEmailAvisoPortal", .tabela = "modelo_emails", .referencias = "codigo"},
};

constexpr IndexDecl indicesSelProcessos[] = {
    {.campos = "idPessoaResponsavel", .nome = "idPessoaResponsavelsel_pro"},
};

constexpr ColunaDecl colunasSelProcEtapas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_sel_proc_etapas_obriga",
     .put = "putSimNaoAlfa",
     .descricao = "Obrigatoriedade"},
    {.nome = "eliminatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "N",
     .check = "chk_sel_proc_etapas_elimin",
     .put = "putSimNaoAlfa",
     .descricao = "Eliminatoriedade"},
    {.nome = "dataInicio", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de início"},
    {.nome = "dataFim", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data final"},
    {.nome = "local", .tipo = tcVarchar, .tamanho = 100, .descricao = "Local"},
    {.nome = "peso", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Peso"},
    {.nome = "idPessoaResponsavel",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "Id da pessoa responsável"},
    {.nome = "idProcesso", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do processo"},
    {.nome = "candidatoIncorporado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "N",
     .check = "chk_sel_proc_etapas_CandIncor",
     .put = "putSimNaoAlfa",
     .descricao = "Candidato incorporado"},
    {.nome = "atualizacaoEmail",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "N",
     .check = "chk_sel_proc_etapas_atuEmail",
     .put = "putSimNaoAlfa",
     .descricao = "Atualização e-mail"},
    {.nome = "obs", .tipo = tcText, .descricao = "Observação"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "N",
     .check = "chk_sel_proc_etapas_status",
     .put = "putStatusEtapaProcessoSeletivo",
     .descricao = "Situação da etapa"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .valorDefault = "0", .descricao = "Ordem da etapa"},
    {.nome = "codEmailAprovado",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail do aprovado"},
    {.nome = "horaInicio", .tipo = tcTime, .descricao = "Hora de início"},
    {.nome = "horaFim", .tipo = tcTime, .descricao = "Hora de término"},
};

constexpr FkDecl fksSelProcEtapas[] = {
    {.campos = "idPessoaResponsavel", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idProcesso", .tabela = "sel_processos", .referencias = "id"},
    {.campos = "codEmailAprovado", .tabela = "modelo_emails", .referencias = "codigo"},
};

constexpr IndexDecl indicesSelProcEtapas[] = {
    {.campos = "idPessoaResponsavel", .nome = "idPessoaResponsavelsel_eta"},
};

constexpr ColunaDecl colunasCandProcessos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do candidato"},
    {.nome = "idProcesso", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do processo seletivo"},
    {.nome = "idPessoaIndicacao", .tipo = tcInt, .descricao = "Id da pessoa que indicou"},
    {.nome = "status", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Status do candidato"},
    {.nome = "nomeIndicacao", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome da pessoa que indicou"},
    {.nome = "formaInscricao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "U",
     .descricao = "Forma de inscrição U-Usuario, C-Candidato"},
    {.nome = "inscricaoDataHora", .tipo = tcTimeStamp, .descricao = "Data e hora da inscrição "},
    {.nome = "observacao", .tipo = tcText, .descricao = "Observações do candidato "},
};

constexpr FkDecl fksCandProcessos[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "id"},
    {.campos = "idProcesso", .tabela = "sel_processos", .referencias = "id"},
    {.campos = "idPessoaIndicacao", .tabela = "pessoas", .referencias = "id"},
};

constexpr IndexDecl indicesCandProcessos[] = {
    {.campos = "idCandidato", .nome = "idCandidatocand_processos"},
    {.campos = "idPessoaIndicacao", .nome = "idPessoaIndicacaocand_proc"},
};

constexpr ColunaDecl colunasCandPessoa[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do candidato"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da pessoa"},
    {.nome = "idProcessoSeletivo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Processo Seletivo"},
};

constexpr FkDecl fksCandPessoa[] = {
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "id"},
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
};

constexpr ColunaDecl colunasSelProcEtapasCandidatos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idProcessoCand", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID Processo Candidato"},
    {.nome = "idProcessoEtapa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID Etapa"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "N",
     .descricao = "Situação"},
    {.nome = "resultado", .tipo = tcDecimal, .tamanho = 9, .precisao = 2, .descricao = "Resultado"},
};

constexpr FkDecl fksSelProcEtapasCandidatos[] = {
    {.campos = "idProcessoCand", .tabela = "cand_processos", .referencias = "id"},
    {.campos = "idProcessoEtapa", .tabela = "sel_proc_etapas", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSelEmpresaSelecao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "id"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 70,
     .nulo = tcNotNull,
     .descricao = "Nome empresa (razão)"},
    {.nome = "CNPJ", .tipo = tcVarchar, .tamanho = 25, .descricao = "CNPJ da empresa"},
    {.nome = "end_logradouro", .tipo = tcVarchar, .tamanho = 50, .descricao = "End. logradouro empresa"},
    {.nome = "end_numero", .tipo = tcVarchar, .tamanho = 6, .descricao = "End. núm empresa"},
    {.nome = "end_cep", .tipo = tcVarchar, .tamanho = 8, .descricao = "CEP empresa"},
    {.nome = "end_complemento", .tipo = tcVarchar, .tamanho = 50, .descricao = "End. complemento empresa"},
    {.nome = "end_bairro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Bairro empresa"},
    {.nome = "end_cidade", .tipo = tcVarchar, .tamanho = 50, .descricao = "Cidade empresa"},
    {.nome = "end_uf",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_sel_empr_selecao_end_uf",
     .put = "putEstados",
     .descricao = "UF empresa"},
    {.nome = "fone_DDD", .tipo = tcChar, .tamanho = 2, .descricao = "DDD telefone empresa"},
    {.nome = "fone_Numero", .tipo = tcVarchar, .tamanho = 9, .descricao = "Núm telefone empresa"},
    {.nome = "email", .tipo = tcVarchar, .tamanho = 60, .descricao = "E-mail da empresa"},
    {.nome = "website", .tipo = tcVarchar, .tamanho = 250, .descricao = "Url da empresa"},
    {.nome = "responsavel",
     .tipo = tcVarchar,
     .tamanho = 70,
     .nulo = tcNotNull,
     .descricao = "Nome responsável empresa"},
};

constexpr ColunaDecl colunasSelModeloProcessos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 70,
     .nulo = tcNotNull,
     .descricao = "Nome do processo seletivo"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_sel_modelo_proc_tipo",
     .put = "putTipoProcessoSeletivo",
     .descricao = "Tipo do processo seletivo"},
    {.nome = "qtdDias", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Duração do processo seletivo"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_sel_modelo_proc_status",
     .put = "putStatusProcessoSeletivo",
     .descricao = "Status do processo seletivo"},
    {.nome = "idPessoaResponsavel", .tipo = tcInt, .descricao = "Pessoa responsável"},
    {.nome = "obs", .tipo = tcText, .descricao = "Observação"},
    {.nome = "codEmailAprovado",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail do selecionado"},
    {.nome = "codEmailReqResp",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail do requisitante/responsável"},
    {.nome = "codEmailNaoSelecionado",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail do não selecionado"},
    {.nome = "codEmailAvisoPortal",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail do aviso de inscirção do candidato pelo portal"},
};

constexpr FkDecl fksSelModeloProcessos[] = {
    {.campos = "codEmailAprovado", .tabela = "modelo_emails", .referencias = "codigo"},
    {.campos = "codEmailReqResp", .tabela = "modelo_emails", .referencias = "codigo"},
    {.campos = "codEmailNaoSelecionado", .tabela = "modelo_emails", .referencias = "codigo"},
    {.campos = "codEmailAvisoPortal", .tabela = "modelo_emails", .referencias = "codigo"},
};

constexpr ColunaDecl colunasSelModeloEtapas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome da Etapa"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_sel_modelo_etapas_obriga",
     .put = "putSimNaoAlfa",
     .descricao = "Obrigatoria"},
    {.nome = "eliminatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "N",
     .check = "chk_sel_modelo_etapas_elimin",
     .put = "putSimNaoAlfa",
     .descricao = "Eliminatoria"},
    {.nome = "candidatoIncorporado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "N",
     .check = "chk_sel_modelo_etapas_candInco",
     .put = "putSimNaoAlfa",
     .descricao = "Candidato incorporado"},
    {.nome = "atualizacaoEmail",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "N",
     .check = "chk_sel_modelo_etapas_atuEmail",
     .put = "putSimNaoAlfa",
     .descricao = "Atualização e-mail"},
    {.nome = "local", .tipo = tcVarchar, .tamanho = 100, .descricao = "Local"},
    {.nome = "peso", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Peso"},
    {.nome = "idPessoaResponsavel", .tipo = tcInt, .descricao = "Pessoa responsável"},
    {.nome = "obs", .tipo = tcText, .descricao = "Observação"},
    {.nome = "idModeloProcesso",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID do modelo do processo seletivo"},
    {.nome = "qtdDias", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Duração da etapa"},
    {.nome = "codEmailAprovado",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Código do modelo de e-mail do aprovado"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .valorDefault = "0", .descricao = "Ordem da etapa"},
};

constexpr FkDecl fksSelModeloEtapas[] = {
    {.campos = "idPessoaResponsavel", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idModeloProcesso", .tabela = "sel_modelo_processos", .referencias = "id"},
    {.campos = "codEmailAprovado", .tabela = "modelo_emails", .referencias = "codigo"},
};

constexpr IndexDecl indicesSelModeloEtapas[] = {
    {.campos = "idPessoaResponsavel", .nome = "idPessoaResponsavelsel_mod"},
};

constexpr ColunaDecl colunasSelModeloProcCargos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idModeloProcesso",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID do modelo do processo seletivo"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do cargo"},
};

constexpr FkDecl fksSelModeloProcCargos[] = {
    {.campos = "idModeloProcesso", .tabela = "sel_modelo_processos", .referencias = "id"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasSelTabelaAtributos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_sel_tabela_atrib_tipo",
     .put = "putAtributos",
     .descricao = "Tipo"},
    {.nome = "obrigatorio",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "sel_tabela_atrib_Obrig",
     .put = "putSimNao",
     .descricao = "Obrigatoriedade"},
    {.nome = "descricao", .tipo = tcVarchar, .tamanho = 70, .descricao = "Descrição"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 30, .nulo = tcNotNull, .descricao = "Nome"},
};

constexpr ColunaDecl colunasSelAtributosOpcoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idAtributo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do atributo"},
    {.nome = "descricaoOpcao", .tipo = tcVarchar, .tamanho = 60, .descricao = "Descrição"},
};

constexpr FkDecl fksSelAtributosOpcoes[] = {
    {.campos = "idAtributo", .tabela = "sel_tabela_atributos", .referencias = "id"},
};

constexpr ColunaDecl colunasSelAtributosCargos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idAtributo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do atributo"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .descricao = "Código do cargo"},
};

constexpr FkDecl fksSelAtributosCargos[] = {
    {.campos = "idAtributo", .tabela = "sel_tabela_atributos", .referencias = "id"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCandAtributosValores[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCandidato", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do candidato"},
    {.nome = "idAtributo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do atributo"},
    {.nome = "valorAtributo",
     .tipo = tcVarchar,
     .tamanho = 250,
     .nulo = tcNotNull,
     .descricao = "Valor do atributo"},
};

constexpr FkDecl fksCandAtributosValores[] = {
    {.campos = "idAtributo", .tabela = "sel_tabela_atributos", .referencias = "id"},
    {.campos = "idCandidato", .tabela = "candidatos", .referencias = "id"},
};

constexpr IndexDecl indicesCandAtributosValores[] = {
    {.campos = "idCandidato", .nome = "idCandidatocand_atributos"},
};

constexpr ColunaDecl colunasSelBloqueioCandidatos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "cand_cpf", .tipo = tcVarchar, .tamanho = 13, .nulo = tcNotNull, .descricao = "CPF candidato"},
    {.nome = "cand_nome",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Nome candidato"},
    {.nome = "bloqueio_data", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data do bloqueio"},
    {.nome = "bloqueio_idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID pessoa bloqueada"},
    {.nome = "bloqueio_motivo",
     .tipo = tcVarchar,
     .tamanho = 250,
     .nulo = tcNotNull,
     .descricao = "Motido do bloqueio"},
};

constexpr FkDecl fksSelBloqueioCandidatos[] = {
    {.campos = "bloqueio_idPessoa", .tabela = "pessoas", .referencias = "id"},
};

constexpr IndexDecl indicesSelBloqueioCandidatos[] = {
    {.campos = "bloqueio_idPessoa", .nome = "bloqueio_idPessoasel_bloqu"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "sel_requisicoes",
     .descricao = "Tabela de requisições",
     .log = "sel_requisicoes",
     .colunas = colunasSelRequisicoes,
     .fks = fksSelRequisicoes,
     .indices = indicesSelRequisicoes},
    {.nome = "sel_requisicoes_emails",
     .descricao = "Tabela de e-mails de feedback do processo",
     .log = "sel_requisicoes_emai",
     .colunas = colunasSelRequisicoesEmails,
     .fks = fksSelRequisicoesEmails,
     .indices = indicesSelRequisicoesEmails},
    {.nome = "sel_processos",
     .descricao = "Tabela de processos",
     .log = "sel_processos",
     .colunas = colunasSelProcessos,
     .fks = fksSelProcessos,
     .indices = indicesSelProcessos},
    {.nome = "sel_proc_etapas",
     .descricao = "Tabela das etapas de processos",
     .log = "sel_proc_etapas",
     .colunas = colunasSelProcEtapas,
     .fks = fksSelProcEtapas,
     .indices = indicesSelProcEtapas},
    {.nome = "cand_processos",
     .descricao = "Candidatos de processos seletivos",
     .log = "cand_processos",
     .colunas = colunasCandProcessos,
     .fks = fksCandProcessos,
     .indices = indicesCandProcessos},
    {.nome = "cand_pessoa",
     .descricao = "Candidatos x Pessoa",
     .log = "cand_pessoa",
     .colunas = colunasCandPessoa,
     .fks = fksCandPessoa},
    {.nome = "sel_proc_etapas_candidatos",
     .descricao = "Etapas dos candidatos do processo seletivo",
     .log = "sel_proc_etapas_cand",
     .colunas = colunasSelProcEtapasCandidatos,
     .fks = fksSelProcEtapasCandidatos},
    {.nome = "sel_empresa_selecao",
     .descricao = "Empresas responsáveis pelo processo seletivo",
     .log = "sel_empresa_selecao",
     .colunas = colunasSelEmpresaSelecao},
    {.nome = "sel_modelo_processos",
     .descricao = "Modelo de processos seletivos",
     .log = "sel_modelo_processos",
     .colunas = colunasSelModeloProcessos,
     .fks = fksSelModeloProcessos},
    {.nome = "sel_modelo_etapas",
     .descricao = "Modelo de etapas do processos seletivos",
     .log = "sel_modelo_etapas",
     .colunas = colunasSelModeloEtapas,
     .fks = fksSelModeloEtapas,
     .indices = indicesSelModeloEtapas},
    {.nome = "sel_modelo_proc_cargos",
     .descricao = "Modelo de processos seletivos (Ligado a Cargo)",
     .log = "sel_modelo_proc_carg",
     .colunas = colunasSelModeloProcCargos,
     .fks = fksSelModeloProcCargos},
    {.nome = "sel_tabela_atributos",
     .descricao = "Tabela de atributos",
     .log = "sel_tabela_atributos",
     .colunas = colunasSelTabelaAtributos},
    {.nome = "sel_atributos_opcoes",
     .descricao = "Opções dos atributos",
     .log = "sel_atributos_opcoes",
     .colunas = colunasSelAtributosOpcoes,
     .fks = fksSelAtributosOpcoes},
    {.nome = "sel_atributos_cargos",
     .descricao = "Cargos ligados a atributos",
     .log = "sel_atributos_cargos",
     .colunas = colunasSelAtributosCargos,
     .fks = fksSelAtributosCargos},
    {.nome = "cand_atributos_valores",
     .descricao = "Atributos dos candidatos",
     .log = "cand_atributos_valor",
     .colunas = colunasCandAtributosValores,
     .fks = fksCandAtributosValores,
     .indices = indicesCandAtributosValores},
    {.nome = "sel_bloqueio_candidatos",
     .descricao = "Candidatos bloqueados para seleção",
     .log = "sel_bloqueio_candida",
     .colunas = colunasSelBloqueioCandidatos,
     .fks = fksSelBloqueioCandidatos,
     .indices = indicesSelBloqueioCandidatos},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasSelecaoProcessos{kTabelas};

namespace {

constexpr FkDecl fksPessoas0[] = {
    {.campos = "idProcessoSelecao", .tabela = "sel_processos", .referencias = "id"},
};

constexpr ColunaDecl colunasCsQuadroPosicoes1[] = {
    {.nome = "idProcessoSelecao", .tipo = tcInt, .descricao = "ID do Processo"},
};

constexpr FkDecl fksCsQuadroPosicoes1[] = {
    {.campos = "idProcessoSelecao", .tabela = "sel_processos", .referencias = "id"},
};

constexpr FkDecl fksSelProcessos2[] = {
    {.campos = "idEtapaLimitePortal", .tabela = "sel_proc_etapas", .referencias = "id"},
};

constexpr FkDecl fksSelProcessos3[] = {
    {.campos = "idEmpresaSelecao", .tabela = "sel_empresa_selecao", .referencias = "ID"},
};

constexpr FkDecl fksSelProcessos4[] = {
    {.campos = "idModeloProcesso", .tabela = "sel_modelo_processos", .referencias = "id"},
};

constexpr AdicaoDecl kAdicoes[] = {
    {.tabela = "pessoas", .apos = "sel_processos", .fks = fksPessoas0},
    {.tabela = "cs_quadroPosicoes",
     .apos = "sel_processos",
     .colunas = colunasCsQuadroPosicoes1,
     .fks = fksCsQuadroPosicoes1},
    {.tabela = "sel_processos", .apos = "sel_proc_etapas", .fks = fksSelProcessos2},
    {.tabela = "sel_processos", .apos = "sel_empresa_selecao", .fks = fksSelProcessos3},
    {.tabela = "sel_processos", .apos = "sel_modelo_processos", .fks = fksSelProcessos4},
};

}  // namespace

const std::span<const AdicaoDecl> kTabelasSelecaoProcessosAdicoes{kAdicoes};

}  // namespace kelpo::core::schema
