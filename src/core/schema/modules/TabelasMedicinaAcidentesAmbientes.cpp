#include "core/schema/ColunasComuns.h"
#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasSmtSitGeradorasAcidentes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 9, .nulo = tcNotNull, .descricao = "Código da situação"},
    {.nome = "descricao",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Descrição da situação"},
};

constexpr IndexDecl indicesSmtSitGeradorasAcidentes[] = {
    {.campos = "codigo", .nome = "smt_sitger_codigo", .unico = true},
};

constexpr ColunaDecl colunasSmtAmbientes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id do ambiente"},
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 6, .nulo = tcNotNull, .descricao = "Codigo do ambiente"},
    {.nome = "codhierarquia",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Código da hierarquia"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 200,
     .nulo = tcNotNull,
     .descricao = "Nome completo do ambiente"},
    {.nome = "local",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_smt_ambientes_local",
     .put = "putAmbienteTipos",
     .descricao = "Estabelecimento próprio/terceiros"},
    {.nome = "tipoinscricao",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_smt_ambientes_tpInsc",
     .put = "putAmbienteTiposInscricoes",
     .descricao = "Tipo de inscrição"},
    {.nome = "numinscricao", .tipo = tcVarchar, .tamanho = 14, .descricao = "Número de inscrição"},
    {.nome = "excluido",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Excluído"},
    {.nome = "idEstabelecimento",
     .tipo = tcInt,
     .descricao = "Id. do estabelecimento em que o ambiente está inserido"},
    {.nome = "descricao", .tipo = tcVarchar, .tamanho = 999, .descricao = "Descrição do ambiente"},
    {.nome = "esocial_status",
     .tipo = tcInt,
     .tamanho = 3,
     .nulo = tcNotNull,
     .valorDefault = "-1",
     .descricao = "Código de status do eSocial"},
    {.nome = "idLotacao", .tipo = tcInt, .descricao = "Código da lotação"},
};

constexpr FkDecl fksSmtAmbientes[] = {
    {.campos = "codhierarquia", .tabela = "hierarquias", .referencias = "codigo", .onDelete = tfCascade},
    {.campos = "idEstabelecimento", .tabela = "estabelecimentos", .referencias = "id"},
    {.campos = "idLotacao", .tabela = "lotacoes_tributarias", .referencias = "id"},
};

constexpr IndexDecl indicesSmtAmbientes[] = {
    {.campos = "codigo", .unico = true},
};

constexpr ColunaDecl colunasSmtCat[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID CAT"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador CAT"},
    {.nome = "emitenteCat",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_smt_cat_emitenteCat",
     .put = "putEmitentesCAT",
     .descricao = "Emitente CAT"},
    {.nome = "tipoCat",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_smt_cat_tipoCat",
     .put = "putTipoCAT",
     .descricao = "Tipo CAT"},
    {.nome = "dataObito", .tipo = tcDate, .descricao = "Dt óbito CAT"},
    {.nome = "dataAcidente", .tipo = tcDate, .descricao = "Dt acidente CAT"},
    {.nome = "horaAcidente", .tipo = tcTime, .descricao = "Hr acidente CAT"},
    {.nome = "qtdHorasTrabalho", .tipo = tcTime, .descricao = "Qtd horas trab CAT"},
    {.nome = "afastamento",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "N",
     .check = "chk_smt_cat_afastamento",
     .put = "putSimNaoAlfa",
     .descricao = "Houve afastamento CAT"},
    {.nome = "dataUltimoDia", .tipo = tcDate, .descricao = "Dt último dia trab CAT"},
    {.nome = "acidente_local", .tipo = tcVarchar, .tamanho = 100, .descricao = "Local acidente CAT"},
    {.nome = "acidente_municipio", .tipo = tcVarchar, .tamanho = 50, .descricao = "Municipio CAT"},
    {.nome = "acidente_localespecificacao",
     .tipo = tcVarchar,
     .tamanho = 255,
     .descricao = "Especif local acidente CAT"},
    {.nome = "descFonteGeradora", .tipo = tcText, .descricao = "Fonte geradora CAT"},
    {.nome = "registroPolicial",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "N",
     .check = "chk_smt_cat_registroPolicial",
     .put = "putSimNaoAlfa",
     .descricao = "Registro policial CAT"},
    {.nome = "morte",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "N",
     .check = "chk_smt_cat_morte",
     .put = "putSimNaoAlfa",
     .descricao = "Houve morte CAT"},
    {.nome = "inss_dataRecebido", .tipo = tcDate, .descricao = "Dt recebimento INSS CAT"},
    {.nome = "inss_codigoUnidade", .tipo = tcVarchar, .tamanho = 20, .descricao = "Cód unidade INSS CAT"},
    {.nome = "inss_numerocat", .tipo = tcVarchar, .tamanho = 20, .descricao = "Num CAT INSS"},
    {.nome = "inss_direitoHabilitacao",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Direito habilitação INSS CAT"},
    {.nome = "inss_tipo", .tipo = tcChar, .tamanho = 1, .descricao = "INSS tipo CAT"},
    {.nome = "inss_matriculaServidor",
     .tipo = tcVarchar,
     .tamanho = 20,
     .descricao = "Matrícula servidor INSS CAT"},
    {.nome = "filiacaoPrevidencia",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_smt_cat_filiaPrev",
     .put = "putFiliacaoPrevidencia",
     .descricao = "Filiação à previdência CAT"},
    {.nome = "aposentado",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "N",
     .check = "chk_smt_cat_aposentado",
     .put = "putSimNaoAlfa",
     .descricao = "Aposentado CAT"},
    {.nome = "areaAcidente",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_smt_cat_areaAcid",
     .put = "putTiposLocalAcidente",
     .descricao = "Tipo de local do acidente"},
    {.nome = "acidente_cnpj", .tipo = tcVarchar, .tamanho = 14, .descricao = "CNPJ CAT"},
    {.nome = "acidente_numero", .tipo = tcVarchar, .tamanho = 10, .descricao = "Nº do local do acidente"},
    {.nome = "acidente_codMunicipio",
     .tipo = tcVarchar,
     .tamanho = 6,
     .descricao = "Cód município do acidente"},
    {.nome = "acidente_uf",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_smt_cat_acidente_uf",
     .put = "putEstados",
     .descricao = "UF acidente CAT"},
    {.nome = "emitenteTipoInsc",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_smt_cat_emitTipoInsc",
     .put = "putInscricaoESocial",
     .descricao = "Tipo inscrição do emitente"},
    {.nome = "emitenteNumInsc", .tipo = tcVarchar, .tamanho = 14, .descricao = "Nº inscrição do emitente"},
    {.nome = "tipoAcidente",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_smt_cat_tipoAcidente",
     .put = "putTiposAcidentes",
     .descricao = "Tipo de acidente"},
    {.nome = "idSitGeradora", .tipo = tcInt, .descricao = "ID da situação geradora"},
    {.nome = "idCATOrigem", .tipo = tcInt, .descricao = "ID do CAT de origem"},
    {.nome = "idAtestado", .tipo = tcInt, .descricao = "ID do atestado médico"},
    {.nome = "iniciativaCAT",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_smt_cat_iniciatCAT",
     .put = "putIniciativaCAT",
     .descricao = "Iniciativa do CAT"},
    {.nome = "acidente_tipoLogradouro", .tipo = tcVarchar, .tamanho = 3, .descricao = "Tipo de logradouro"},
    {.nome = "acidente_cep", .tipo = tcVarchar, .tamanho = 8, .descricao = "CEP do acidente"},
    {.nome = "acidente_bairro", .tipo = tcVarchar, .tamanho = 90, .descricao = "Bairro do acidente"},
    {.nome = "acidente_tipoInscricao",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Tipo de inscrição do local do acidente"},
    {.nome = "acidente_complemento",
     .tipo = tcVarchar,
     .tamanho = 30,
     .descricao = "Complemento do logradouro do acidente"},
    {.nome = "idCodigoAcidente", .tipo = tcInt, .descricao = "ID do código de acidente de trabalho"},
    {.nome = "idAmbienteTrabalho", .tipo = tcInt, .descricao = "ID do ambiente de trabalho"},
    {.nome = "idPaisAcidente", .tipo = tcInt, .descricao = "ID do país do local"},
    {.nome = "codPostalAcidente", .tipo = tcVarchar, .tamanho = 12, .descricao = "Código postal do local"},
    {.nome = "idEstabelecimento", .tipo = tcInt, .descricao = "Id. do estabelecimento"},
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

constexpr FkDecl fksSmtCat[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "acidente_codMunicipio", .tabela = "tabela_municipios", .referencias = "codigo"},
    {.campos = "idSitGeradora", .tabela = "smt_sit_geradoras_acidentes", .referencias = "id"},
    {.campos = "idAtestado", .tabela = "pessoas_atestados", .referencias = "id"},
    {.campos = "idCodigoAcidente", .tabela = "smt_tabela_acidentes", .referencias = "id"},
    {.campos = "idAmbienteTrabalho", .tabela = "smt_ambientes", .referencias = "id"},
    {.campos = "idPaisAcidente", .tabela = "tabela_paises", .referencias = "id"},
    {.campos = "idEstabelecimento", .tabela = "estabelecimentos", .referencias = "id"},
};

constexpr IndexDecl indicesSmtCat[] = {
    {.campos = "idPessoa", .nome = "idPessoasmt_cat"},
};

constexpr ColunaDecl colunasSmtCatPartesAtingidas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCat", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do RAT/CAT"},
    {.nome = "idParteAtingida",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID da parte do corpo atingida"},
    {.nome = "lateralidade",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_smt_cat_partes_ating_later",
     .put = "putLateralidades",
     .descricao = "Identificador da lateralidade"},
};

constexpr FkDecl fksSmtCatPartesAtingidas[] = {
    {.campos = "idCat", .tabela = "smt_cat", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idParteAtingida", .tabela = "smt_tabela_partesCorpo", .referencias = "id"},
};

constexpr IndexDecl indicesSmtCatPartesAtingidas[] = {
    {.campos = "idCat,idParteAtingida", .nome = "smt_parati_unico", .unico = true},
};

constexpr ColunaDecl colunasSmtCatAgentesCausadores[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCat", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do RAT/CAT"},
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 9, .descricao = "Código do agente causador"},
    {.nome = "idAgenteCausador", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do agente causador"},
};

constexpr FkDecl fksSmtCatAgentesCausadores[] = {
    {.campos = "idCat", .tabela = "smt_cat", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idAgenteCausador", .tabela = "smt_tabela_fontesAcidente", .referencias = "id"},
};

constexpr IndexDecl indicesSmtCatAgentesCausadores[] = {
    {.campos = "idCat,idAgenteCausador", .nome = "smt_agecau_unico", .unico = true},
    {.campos = "codigo", .nome = "smt_agecau_codigo", .unico = true},
};

constexpr auto colunasSmtCatAnexos = colunas(
    {
        {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
        {.nome = "idsmt_cat", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da RAT"},
    },
    kColunasAnexo);

constexpr FkDecl fksSmtCatAnexos[] = {
    {.campos = "idsmt_cat", .tabela = "smt_cat", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasSmtCatTestemunhas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID testemunha"},
    {.nome = "idcat", .tipo = tcInt, .nulo = tcNotNull, .valorDefault = "0", .descricao = "ID CAT"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 150, .nulo = tcNotNull, .descricao = "Nome testemunha"},
    {.nome = "end_logradouro", .tipo = tcVarchar, .tamanho = 150, .descricao = "Logradouro testemunha"},
    {.nome = "end_bairro", .tipo = tcVarchar, .tamanho = 40, .descricao = "Bairro testemunha"},
    {.nome = "end_cep", .tipo = tcVarchar, .tamanho = 8, .descricao = "CEP testemunha"},
    {.nome = "end_cidade", .tipo = tcVarchar, .tamanho = 50, .descricao = "Cidade testemunha"},
    {.nome = "end_uf",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_smt_cat_test_end_uf",
     .put = "putEstados",
     .descricao = "UF testemunha"},
    {.nome = "ddd", .tipo = tcChar, .tamanho = 2, .descricao = "DDD testemunha"},
    {.nome = "fone1", .tipo = tcVarchar, .tamanho = 9, .descricao = "Telefone 1 testemunha"},
    {.nome = "fone2", .tipo = tcVarchar, .tamanho = 9, .descricao = "Telefone 2 testemunha"},
};

constexpr FkDecl fksSmtCatTestemunhas[] = {
    {.campos = "idcat", .tabela = "smt_cat", .referencias = "id", .onUpdate = tfCascade},
};

constexpr ColunaDecl colunasSmtTabelaMedidasPrev[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID medida prev"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome medida prev"},
};

constexpr ColunaDecl colunasSmtCatMedidasPrevencao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID prev acidente"},
    {.nome = "idcat", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID CAT"},
    {.nome = "idMedidaPrev", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID medidas prev"},
    {.nome = "dataAcao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Dt  ação prev"},
    {.nome = "descricao", .tipo = tcText, .descricao = "Descrição ação prev"},
};

constexpr FkDecl fksSmtCatMedidasPrevencao[] = {
    {.campos = "idcat", .tabela = "smt_cat", .referencias = "id", .onUpdate = tfCascade},
    {.campos = "idMedidaPrev",
     .tabela = "smt_tabela_medidasPrev",
     .referencias = "id",
     .onUpdate = tfCascade},
};

constexpr ColunaDecl colunasPpp[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID PPP"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador"},
    {.nome = "dataEmissao", .tipo = tcDate, .descricao = "Dt emissão PPP"},
    {.nome = "br_pdh",
     .tipo = tcVarchar,
     .tamanho = 5,
     .check = "chk_ppp_br_pdh",
     .put = "putBRPDH_PPP",
     .descricao = "BR/PDH PPP"},
    {.nome = "regimeRevezamento", .tipo = tcVarchar, .tamanho = 25, .descricao = "Regime revezamento PPP"},
    {.nome = "observacao", .tipo = tcText, .descricao = "Observação PPP"},
};

constexpr FkDecl fksPpp[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
};

constexpr IndexDecl indicesPpp[] = {
    {.campos = "idPessoa", .nome = "idPessoappp"},
};

constexpr ColunaDecl colunasPppResponsaveis[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pessoa"},
    {.nome = "dataInicial", .tipo = tcDate, .descricao = "Data inicial"},
    {.nome = "dataFinal", .tipo = tcDate, .descricao = "Data final"},
    {.nome = "idResponsavel", .tipo = tcInt, .descricao = "ID do Responsável"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Tipo"},
    {.nome = "resp_nome", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome do responsável"},
    {.nome = "resp_nit", .tipo = tcVarchar, .tamanho = 15, .descricao = "NIT do responsável"},
    {.nome = "resp_conselho", .tipo = tcVarchar, .tamanho = 15, .descricao = "Nr. conselho do responsável"},
    {.nome = "resp_cpf", .tipo = tcVarchar, .tamanho = 11, .descricao = "CPF do responsável"},
};

constexpr FkDecl fksPppResponsaveis[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idResponsavel", .tabela = "smt_profissionais", .referencias = "id"},
};

constexpr IndexDecl indicesPppResponsaveis[] = {
    {.campos = "idPessoa", .nome = "idPessoappp_responsaveis"},
    {.campos = "idResponsavel", .nome = "idResponsavelppp_respons"},
};

constexpr ColunaDecl colunasPppRegistrosAmbientais[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pessoa"},
    {.nome = "dataInicial", .tipo = tcDate, .descricao = "Data inicial"},
    {.nome = "dataFinal", .tipo = tcDate, .descricao = "Data final"},
    {.nome = "idRisco", .tipo = tcInt, .descricao = "ID do Risco"},
    {.nome = "intensidade", .tipo = tcVarchar, .tamanho = 15, .descricao = "Intensidade"},
    {.nome = "tecnica", .tipo = tcVarchar, .tamanho = 40, .descricao = "Técnica"},
    {.nome = "epc_eficaz",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_ppp_RegAmb_epc_eficaz",
     .put = "putSimNao",
     .descricao = "EPC Eficaz"},
    {.nome = "epi_eficaz",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_ppp_RegAmb_epi_eficaz",
     .put = "putSimNao",
     .descricao = "EPI Eficaz"},
    {.nome = "epi_numCertAprovacao", .tipo = tcVarchar, .tamanho = 25, .descricao = "EPI Num. Aprovacao"},
    {.nome = "epi_req01",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_ppp_RegAmb_epi_req01",
     .put = "putSimNao",
     .descricao = "EPI requisito 1"},
    {.nome = "epi_req02",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_ppp_RegAmb_epi_req02",
     .put = "putSimNao",
     .descricao = "EPI requisito 2"},
    {.nome = "epi_req03",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_ppp_RegAmb_epi_req03",
     .put = "putSimNao",
     .descricao = "EPI requisito 3"},
    {.nome = "epi_req04",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_ppp_RegAmb_epi_req04",
     .put = "putSimNao",
     .descricao = "EPI requisito 4"},
    {.nome = "epi_req05",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_ppp_RegAmb_epi_req05",
     .put = "putSimNao",
     .descricao = "EPI requisito 5"},
};

constexpr FkDecl fksPppRegistrosAmbientais[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idRisco", .tabela = "smt_tabela_riscos", .referencias = "id", .onUpdate = tfCascade},
};

constexpr IndexDecl indicesPppRegistrosAmbientais[] = {
    {.campos = "idPessoa", .nome = "idPessoappp_registrosAmbie"},
};

constexpr ColunaDecl colunasPppRegistrosAmbientaisDepto[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "coddepartamento", .tipo = tcVarchar, .tamanho = 13, .descricao = "Departamento"},
    {.nome = "propagarDepartamento",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Alterado"},
    {.nome = "dataInicial", .tipo = tcDate, .descricao = "Data inicial"},
    {.nome = "dataFinal", .tipo = tcDate, .descricao = "Data final"},
    {.nome = "idRisco", .tipo = tcInt, .descricao = "ID do Risco"},
    {.nome = "intensidade", .tipo = tcVarchar, .tamanho = 15, .descricao = "Intensidade"},
    {.nome = "tecnica", .tipo = tcVarchar, .tamanho = 40, .descricao = "Técnica"},
    {.nome = "epc_eficaz", .tipo = tcChar, .tamanho = 1, .valorDefault = "0", .descricao = "EPC Eficaz"},
    {.nome = "epi_eficaz", .tipo = tcChar, .tamanho = 1, .valorDefault = "0", .descricao = "EPI Eficaz"},
    {.nome = "epi_numCertAprovacao", .tipo = tcVarchar, .tamanho = 25, .descricao = "EPI Num. Aprovacao"},
};

constexpr FkDecl fksPppRegistrosAmbientaisDepto[] = {
    {.campos = "idRisco", .tabela = "smt_tabela_riscos", .referencias = "id", .onUpdate = tfCascade},
    {.campos = "coddepartamento", .tabela = "departamentos", .referencias = "codigo", .onUpdate = tfCascade},
};

constexpr ColunaDecl colunasPppLotacoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da Pessoa"},
    {.nome = "dataInicial", .tipo = tcDate, .descricao = "Data inicial"},
    {.nome = "dataFinal", .tipo = tcDate, .descricao = "Data final"},
    {.nome = "tipoInscricao", .tipo = tcChar, .tamanho = 1, .descricao = "Tipo inscrição depto"},
    {.nome = "numeroInscricao", .tipo = tcVarchar, .tamanho = 20, .descricao = "Número de inscrição"},
    {.nome = "coddepartamento", .tipo = tcVarchar, .tamanho = 13, .descricao = "Departamento"},
    {.nome = "codcargo", .tipo = tcChar, .tamanho = 4, .descricao = "Codigo do Cargo"},
    {.nome = "codfuncao", .tipo = tcChar, .tamanho = 4, .descricao = "Codigo da Função"},
    {.nome = "codCbo", .tipo = tcChar, .tamanho = 6, .descricao = "CBO"},
    {.nome = "codGfip",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_ppp_lotacoes_codGfip",
     .put = "putOcorrencias",
     .descricao = "GFIP"},
    {.nome = "alterado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Alterado"},
    {.nome = "descAtividade", .tipo = tcText, .descricao = "Descrição da atividade"},
};

constexpr FkDecl fksPppLotacoes[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "coddepartamento", .tabela = "departamentos", .referencias = "codigo", .onUpdate = tfCascade},
    {.campos = "codcargo", .tabela = "cargos", .referencias = "codigo", .onUpdate = tfCascade},
    {.campos = "codfuncao", .tabela = "funcoes", .referencias = "codigo", .onUpdate = tfCascade},
};

constexpr IndexDecl indicesPppLotacoes[] = {
    {.campos = "idPessoa", .nome = "idPessoappp_lotacoes"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "smt_sit_geradoras_acidentes",
     .descricao = "Tabela de situações geradoras de acidentes",
     .log = "smt_sit_geracid",
     .colunas = colunasSmtSitGeradorasAcidentes,
     .indices = indicesSmtSitGeradorasAcidentes},
    {.nome = "smt_ambientes",
     .descricao = "Tabela de ambientes",
     .log = "smt_ambientes",
     .colunas = colunasSmtAmbientes,
     .fks = fksSmtAmbientes,
     .indices = indicesSmtAmbientes},
    {.nome = "smt_cat",
     .descricao = "Colaboradores - CAT",
     .log = "smt_cat",
     .colunas = colunasSmtCat,
     .fks = fksSmtCat,
     .indices = indicesSmtCat},
    {.nome = "smt_cat_partes_atingidas",
     .descricao = "Tabela de partes do corpo atingidas (RAT/CAT)",
     .log = "smt_cat_prtatingidas",
     .colunas = colunasSmtCatPartesAtingidas,
     .fks = fksSmtCatPartesAtingidas,
     .indices = indicesSmtCatPartesAtingidas},
    {.nome = "smt_cat_agentes_causadores",
     .descricao = "Tabela de agentes causadores (RAT/CAT)",
     .log = "smt_cat_agtacausador",
     .colunas = colunasSmtCatAgentesCausadores,
     .fks = fksSmtCatAgentesCausadores,
     .indices = indicesSmtCatAgentesCausadores},
    {.nome = "smt_cat_anexos",
     .descricao = "Tabela de arquivos anexos da RAT",
     .colunas = colunasSmtCatAnexos,
     .fks = fksSmtCatAnexos},
    {.nome = "smt_cat_testemunhas",
     .descricao = "Colaboradores - CAT (testemunhas)",
     .log = "smt_cat_testemunhas",
     .colunas = colunasSmtCatTestemunhas,
     .fks = fksSmtCatTestemunhas},
    {.nome = "smt_tabela_medidasPrev",
     .descricao = "Tabela medidas prevenção",
     .log = "smt_tabela_medidaspr",
     .colunas = colunasSmtTabelaMedidasPrev},
    {.nome = "smt_cat_medidasPrevencao",
     .descricao = "Colaboradores - CAT (Medidas prev acidentes)",
     .log = "smt_cat_medidaspreve",
     .colunas = colunasSmtCatMedidasPrevencao,
     .fks = fksSmtCatMedidasPrevencao},
    {.nome = "ppp",
     .descricao = "Colaboradores - PPP",
     .log = "ppp",
     .colunas = colunasPpp,
     .fks = fksPpp,
     .indices = indicesPpp},
    {.nome = "ppp_responsaveis",
     .descricao = "Colaboradores - PPP (responsáveis)",
     .log = "ppp_responsaveis",
     .colunas = colunasPppResponsaveis,
     .fks = fksPppResponsaveis,
     .indices = indicesPppResponsaveis},
    {.nome = "ppp_registrosAmbientais",
     .descricao = "Colaboradores - PPP (registros ambientais)",
     .log = "ppp_registrosambient",
     .colunas = colunasPppRegistrosAmbientais,
     .fks = fksPppRegistrosAmbientais,
     .indices = indicesPppRegistrosAmbientais},
    {.nome = "ppp_registrosAmbientais_depto",
     .descricao = "Colaboradores - PPP (registros amb p depto)",
     .log = "ppp_reg_ambien_depto",
     .colunas = colunasPppRegistrosAmbientaisDepto,
     .fks = fksPppRegistrosAmbientaisDepto},
    {.nome = "ppp_lotacoes",
     .descricao = "Colaboradores - PPP (lotações)",
     .log = "ppp_lotacoes",
     .colunas = colunasPppLotacoes,
     .fks = fksPppLotacoes,
     .indices = indicesPppLotacoes},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasMedicinaAcidentesAmbientes{kTabelas};

}  // namespace kelpo::core::schema
