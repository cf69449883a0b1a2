#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasPessoasMedicamentos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID colaborador"},
    {.nome = "descMedicamento",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Descrição medicamento"},
    {.nome = "dataInicio", .tipo = tcDate, .descricao = "Dt inicio medicamento"},
    {.nome = "dataFim", .tipo = tcDate, .descricao = "Dt fim medicamento"},
    {.nome = "codCid", .tipo = tcVarchar, .tamanho = 4, .descricao = "Cód CID medicamento"},
    {.nome = "descDiagnostico", .tipo = tcText, .descricao = "Descrição diagnóstico medicamento"},
    {.nome = "medico_nome", .tipo = tcVarchar, .tamanho = 50, .descricao = "Nome médico medicamento"},
    {.nome = "medico_crm", .tipo = tcVarchar, .tamanho = 10, .descricao = "CRM médico medicamento"},
    {.nome = "posologia", .tipo = tcText, .descricao = "Descrição da posologia"},
    {.nome = "diasUsoMedicamento",
     .tipo = tcInt,
     .descricao = "Quantidade total de dias para uso da medicação"},
    {.nome = "idResponsavel", .tipo = tcInt, .descricao = "ID do profissional SMT cadastrado"},
};

constexpr FkDecl fksPessoasMedicamentos[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idResponsavel", .tabela = "smt_profissionais", .referencias = "id"},
};

constexpr IndexDecl indicesPessoasMedicamentos[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_medicament"},
    {.campos = "idResponsavel", .nome = "idResponsavelpessoas_medic"},
};

constexpr ColunaDecl colunasSmtAgenda[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Pessoa"},
    {.nome = "tipoagenda",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_smt_agenda_tipoagenda",
     .put = "putLocalizacaoAlfa",
     .descricao = "Tipo da Agenda"},
    {.nome = "idMedico", .tipo = tcInt, .descricao = "ID do médico"},
    {.nome = "codSituacaoSmt",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_smt_agenda_codSitSmt",
     .put = "putSituacoesSmt",
     .descricao = "Código da situação"},
    {.nome = "dataCadastro", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de cadastro"},
    {.nome = "dataAgenda", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da agenda"},
    {.nome = "horaInicial", .tipo = tcTime, .nulo = tcNotNull, .descricao = "Hora inicial"},
    {.nome = "horaFinal", .tipo = tcTime, .nulo = tcNotNull, .descricao = "Hora final"},
    {.nome = "localExame", .tipo = tcVarchar, .tamanho = 100, .descricao = "Local do exame"},
    {.nome = "idTipoExame", .tipo = tcInt, .descricao = "ID tipo do exame"},
};

constexpr FkDecl fksSmtAgenda[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idMedico", .tabela = "smt_profissionais", .referencias = "id"},
    {.campos = "idTipoExame", .tabela = "smt_tabela_exames", .referencias = "id"},
};

constexpr IndexDecl indicesSmtAgenda[] = {
    {.campos = "idPessoa", .nome = "idPessoasmt_agenda"},
    {.campos = "idMedico", .nome = "idMedicosmt_agenda"},
};

constexpr ColunaDecl colunasEpiGrupos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Nome do Grupo de EPI"},
    {.nome = "codSubClasse", .tipo = tcVarchar, .tamanho = 3, .descricao = "Código subClasse quenda"},
};

constexpr ColunaDecl colunasEpiGruposCargos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idGrupo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Grupo"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do Cargo"},
};

constexpr FkDecl fksEpiGruposCargos[] = {
    {.campos = "idGrupo", .tabela = "epi_grupos", .referencias = "id", .onUpdate = tfCascade},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo", .onUpdate = tfCascade},
};

constexpr ColunaDecl colunasEpiGruposDepartamentos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idGrupo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Grupo"},
    {.nome = "codDepartamento",
     .tipo = tcVarchar,
     .tamanho = 13,
     .nulo = tcNotNull,
     .descricao = "Código do Departamento"},
};

constexpr FkDecl fksEpiGruposDepartamentos[] = {
    {.campos = "idGrupo", .tabela = "epi_grupos", .referencias = "id", .onUpdate = tfCascade},
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo", .onUpdate = tfCascade},
};

constexpr ColunaDecl colunasEpiFabricantes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Nome do Fabricante"},
    {.nome = "tipoInscricao",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_epi_Fabricantes_tipoInsc",
     .put = "putTipoInscricaoFabricante",
     .descricao = "Tipo de Inscrição"},
    {.nome = "numInscricao",
     .tipo = tcVarchar,
     .tamanho = 20,
     .descricao = "Número de Inscrição do Fabricante"},
    {.nome = "end_Logradouro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Endereço"},
    {.nome = "end_numero", .tipo = tcVarchar, .tamanho = 10, .descricao = "Número"},
    {.nome = "end_complemento", .tipo = tcVarchar, .tamanho = 50, .descricao = "Complemento"},
    {.nome = "end_cep", .tipo = tcVarchar, .tamanho = 8, .descricao = "CEP"},
    {.nome = "end_bairro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Bairro"},
    {.nome = "end_cidade", .tipo = tcVarchar, .tamanho = 50, .descricao = "Cidade"},
    {.nome = "end_uf",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_epi_Fabricantes_end_uf",
     .put = "putEstados",
     .descricao = "Estado"},
    {.nome = "end_pais", .tipo = tcVarchar, .tamanho = 30, .descricao = "País"},
    {.nome = "fone1_ddd", .tipo = tcChar, .tamanho = 2, .descricao = "DDD Telefone"},
    {.nome = "fone1_numero", .tipo = tcVarchar, .tamanho = 9, .descricao = "Número do Telefone"},
    {.nome = "fone2_ddd", .tipo = tcChar, .tamanho = 2, .descricao = "DDD Telefone"},
    {.nome = "fone2_numero", .tipo = tcVarchar, .tamanho = 9, .descricao = "Número do Telefone"},
    {.nome = "fone_codPais", .tipo = tcVarchar, .tamanho = 5, .descricao = "Código Telefônico do País"},
};

constexpr ColunaDecl colunasEpiItens[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idGrupo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Grupo de EPI"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 150, .nulo = tcNotNull, .descricao = "Nome do EPI"},
    {.nome = "unidade",
     .tipo = tcVarchar,
     .tamanho = 3,
     .nulo = tcNotNull,
     .check = "chk_epi_itens_unidade",
     .put = "putTipoUnidade",
     .descricao = "Unidade"},
    {.nome = "codProduto", .tipo = tcVarchar, .tamanho = 13, .descricao = "Código produto Quenda"},
    {.nome = "valor", .tipo = tcDecimal, .tamanho = 9, .precisao = 2, .descricao = "Valor do EPI"},
    {.nome = "quantidade", .tipo = tcInt, .descricao = "Quantidade de EPI"},
    {.nome = "modelo", .tipo = tcVarchar, .tamanho = 25, .descricao = "Modelo do EPI"},
    {.nome = "especificacao", .tipo = tcVarchar, .tamanho = 100, .descricao = "Especificação do EPI"},
    {.nome = "dataCadastro", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de Cadastro"},
    {.nome = "idFabricante", .tipo = tcInt, .descricao = "ID do Fabricante"},
    {.nome = "diasValidade", .tipo = tcInt, .descricao = "Nr. de dias para validade"},
    {.nome = "numCertAprovacao", .tipo = tcVarchar, .tamanho = 25, .descricao = "Nr. do certificado"},
    {.nome = "devolucaoParcial",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_epi_itens_devolParc",
     .put = "putSimNao",
     .descricao = "Permitir devolução parcial"},
    {.nome = "dataValidadeCA", .tipo = tcDate, .descricao = "Data Validade EPI"},
    {.nome = "tipoValidade",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_epi_itens_tipoValidade",
     .put = "putTipoValidade",
     .descricao = "Validade por dia/data"},
};

constexpr FkDecl fksEpiItens[] = {
    {.campos = "idGrupo", .tabela = "epi_grupos", .referencias = "id", .onUpdate = tfCascade},
    {.campos = "idFabricante", .tabela = "epi_Fabricantes", .referencias = "id"},
};

constexpr ColunaDecl colunasSmtAlmoxarifados[] = {
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 3, .nulo = tcNotNull, .descricao = "Código"},
    {.nome = "descricao",
     .tipo = tcVarchar,
     .tamanho = 40,
     .nulo = tcNotNull,
     .descricao = "Nome do Almoxarifado"},
    {.nome = "codHierarquia", .tipo = tcVarchar, .tamanho = 15, .descricao = "Código da hierarquia"},
    {.nome = "int_codAlmoxarifado",
     .tipo = tcVarchar,
     .tamanho = 2,
     .descricao = "Código do depósito do Quenda"},
};

constexpr FkDecl fksSmtAlmoxarifados[] = {
    {.campos = "codHierarquia", .tabela = "hierarquias", .referencias = "codigo"},
};

constexpr ColunaDecl colunasEpiMovimentacao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Pessoa"},
    {.nome = "idItem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Item de EPI"},
    {.nome = "quantidade", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Quantidade"},
    {.nome = "quantidade_parcial", .tipo = tcInt, .descricao = "Quantidade parcial"},
    {.nome = "dataEntrega", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de Entrega do EPI"},
    {.nome = "dataVencimento", .tipo = tcDate, .descricao = "Data de Vencimento do EPI"},
    {.nome = "dataCadastro", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data do Cadastro da Entrega"},
    {.nome = "dataDevolucao", .tipo = tcDate, .descricao = "Data de Devolução do EPI"},
    {.nome = "epi_especificacao", .tipo = tcVarchar, .tamanho = 100, .descricao = "Especificação do EPI"},
    {.nome = "qnd_codRequisicao", .tipo = tcVarchar, .tamanho = 8, .descricao = "Cod. de requi. do Quenda"},
    {.nome = "epi_eficaz",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_epi_movto_epi_eficaz",
     .put = "putSimNaoAlfa",
     .descricao = "Eficácia do EPI"},
    {.nome = "motivoDevolucao", .tipo = tcVarchar, .tamanho = 150, .descricao = "Motivo da devolução"},
    {.nome = "epi_numero", .tipo = tcVarchar, .tamanho = 15, .descricao = "Número"},
    {.nome = "idResponsavel", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Responsável"},
    {.nome = "codAlmoxarifado", .tipo = tcVarchar, .tamanho = 3, .descricao = "ID do Almoxarifado"},
    {.nome = "codAlmoxarifadoDevolucao",
     .tipo = tcVarchar,
     .tamanho = 3,
     .descricao = "Código almoxarifado de devolução"},
};

constexpr FkDecl fksEpiMovimentacao[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idItem", .tabela = "epi_itens", .referencias = "id"},
    {.campos = "idResponsavel", .tabela = "smt_profissionais", .referencias = "id"},
    {.campos = "codAlmoxarifado", .tabela = "smt_almoxarifados", .referencias = "codigo"},
};

constexpr IndexDecl indicesEpiMovimentacao[] = {
    {.campos = "idPessoa", .nome = "idPessoaepi_movimentacao"},
    {.campos = "idResponsavel", .nome = "idResponsavelepi_movimenta"},
};

constexpr ColunaDecl colunasEpiItensSaldos[] = {
    {.nome = "idEpi", .tipo = tcInt, .tamanho = 15, .nulo = tcNotNull, .descricao = "ID do EPI"},
    {.nome = "codAlmoxarifado",
     .tipo = tcVarchar,
     .tamanho = 3,
     .nulo = tcNotNull,
     .descricao = "ID do Almoxarifado"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 9,
     .precisao = 2,
     .nulo = tcNotNull,
     .valorDefault = "0.00",
     .descricao = "Valor"},
    {.nome = "quantidade",
     .tipo = tcInt,
     .tamanho = 2,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Quantidade"},
};

constexpr FkDecl fksEpiItensSaldos[] = {
    {.campos = "codAlmoxarifado", .tabela = "smt_almoxarifados", .referencias = "codigo"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "pessoas_medicamentos",
     .descricao = "Colaboradores - Medicamentos",
     .log = "pessoas_medicamentos",
     .colunas = colunasPessoasMedicamentos,
     .fks = fksPessoasMedicamentos,
     .indices = indicesPessoasMedicamentos},
    {.nome = "smt_agenda",
     .descricao = "Agenda médica",
     .log = "smt_agenda",
     .colunas = colunasSmtAgenda,
     .fks = fksSmtAgenda,
     .indices = indicesSmtAgenda},
    {.nome = "epi_grupos",
     .descricao = "Grupos de Equipamentos de Proteção Individual",
     .log = "epi_grupos",
     .colunas = colunasEpiGrupos},
    {.nome = "epi_grupos_cargos",
     .descricao = "Grupos de Cargos",
     .log = "epi_grupos_cargos",
     .colunas = colunasEpiGruposCargos,
     .fks = fksEpiGruposCargos},
    {.nome = "epi_grupos_departamentos",
     .descricao = "Grupos de Departamentos",
     .log = "epi_grupos_departame",
     .colunas = colunasEpiGruposDepartamentos,
     .fks = fksEpiGruposDepartamentos},
    {.nome = "epi_Fabricantes",
     .descricao = "Fabricantes de Equipamentos de Proteção Individual",
     .log = "epi_fabricantes",
     .colunas = colunasEpiFabricantes},
    {.nome = "epi_itens",
     .descricao = "Itens de Equipamentos de Proteção Individual",
     .log = "epi_itens",
     .colunas = colunasEpiItens,
     .fks = fksEpiItens},
    {.nome = "smt_almoxarifados",
     .descricao = "Cadastro de Almoxarifados",
     .colunas = colunasSmtAlmoxarifados,
     .primaryKey = "codigo",
     .fks = fksSmtAlmoxarifados},
    {.nome = "epi_movimentacao",
     .descricao = "Movimentações dos Itens de EPI",
     .log = "epi_movimentacao",
     .colunas = colunasEpiMovimentacao,
     .fks = fksEpiMovimentacao,
     .indices = indicesEpiMovimentacao},
    {.nome = "epi_itens_saldos",
     .descricao = "Controle relacionamento EPI x Almoxarifado",
     .colunas = colunasEpiItensSaldos,
     .primaryKey = "idEpi,codAlmoxarifado",
     .fks = fksEpiItensSaldos},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasMedicinaEpi{kTabelas};

}  // namespace kelpo::core::schema
