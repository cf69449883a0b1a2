#include "core/schema/ColunasComuns.h"
#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasCsTabelaSalariosHistoricos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "dataAlteracao", .tipo = tcDate, .descricao = "Data da Alteraçào"},
    {.nome = "nomeUsuario", .tipo = tcVarchar, .tamanho = 20, .descricao = "Nome do Usuário"},
    {.nome = "tipoAlteracao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Tipo da Alteraçào "},
    {.nome = "codigo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 70,
     .nulo = tcNotNull,
     .descricao = "Nome da tabela salarial"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "cs_tbl_sal_Hist_status",
     .put = "putStatus",
     .descricao = "Status da tabela"},
    {.nome = "codHierarquia", .tipo = tcVarchar, .tamanho = 15, .descricao = "Código da Hierarquia"},
    {.nome = "cidade", .tipo = tcVarchar, .tamanho = 25, .descricao = "Cidade"},
    {.nome = "uf", .tipo = tcChar, .tamanho = 2, .descricao = "Estado"},
    {.nome = "promocao_hor_numMeses", .tipo = tcInt, .descricao = "Promoção horizontal por meses"},
    {.nome = "promocao_ver_numMeses", .tipo = tcInt, .descricao = "Promoção vertical por meses"},
    {.nome = "promocao_hor_automatica",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Promoção horizontal automática"},
    {.nome = "promocao_ver_automatica",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Promoção vertical automática"},
    {.nome = "aplicavel_a_todas",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "S",
     .check = "cs_tbl_sal_Hist_apli_a_todas",
     .put = "putSimNaoAlfa",
     .descricao = "Aplicável à todas as alterações"},
    {.nome = "numMaxSteps", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Número máximo de STEPs"},
    {.nome = "fator_step", .tipo = tcDecimal, .tamanho = 9, .precisao = 2, .descricao = "Step"},
    {.nome = "tipoSalario",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "cs_tbl_sal_Hist_tipoSal",
     .put = "putTipoSalario",
     .descricao = "Tipo do Salário"},
    {.nome = "promocao_hor_idMotivo",
     .tipo = tcInt,
     .check = "cs_tbl_sal_Hist_prom_hor_idMot",
     .put = "putSimNaoAlfa",
     .descricao = "Motivo (Promoção Horizontal)"},
    {.nome = "promocao_ver_idMotivo",
     .tipo = tcInt,
     .check = "cs_tbl_sal_Hist_prom_ver_idMot",
     .put = "putSimNaoAlfa",
     .descricao = "Motivo (Promoção Vertical)"},
    {.nome = "merito_hor_idMotivo", .tipo = tcInt, .descricao = "Motivo (Progressão por mérito horizontal)"},
    {.nome = "merito_ver_idMotivo", .tipo = tcInt, .descricao = "Motivo (Progressão por mérito vertical)"},
    {.nome = "tipoTabela",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "cs_tbl_sal_Hist_tipoTabela",
     .put = "putTipoTabela",
     .descricao = "Tipo da tabela salarial"},
    {.nome = "dataUltimoReajuste", .tipo = tcDate, .descricao = "Data do último reajuste"},
    {.nome = "qtdMinRegrasHorizontais", .tipo = tcInt, .descricao = "Qtd mínima de regras horizontais"},
    {.nome = "qtdMinRegrasVerticais", .tipo = tcInt, .descricao = "Qtd mínima de regras verticais"},
};

constexpr auto colunasCsSalariosStepsHistoricos = colunas(
    {
        {.nome = "idTabelaSalarioHistorico",
         .tipo = tcInt,
         .nulo = tcNotNull,
         .descricao = "id na Tabela de Historicos de Salarios"},
    },
    kColunasStepsSalario);

constexpr FkDecl fksCsSalariosStepsHistoricos[] = {
    {.campos = "idTabelaSalarioHistorico", .tabela = "cs_tabela_salarios_Historicos", .referencias = "id"},
};

constexpr ColunaDecl colunasCsQuadros[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Descrição"},
    {.nome = "dataVigenciaInicio",
     .tipo = tcDate,
     .nulo = tcNotNull,
     .descricao = "Data do início da vigência"},
    {.nome = "dataVigenciaFim", .tipo = tcDate, .descricao = "Data fim da vigência"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_cs_quadros_status",
     .put = "putStatusQuadro",
     .descricao = "Status"},
};

constexpr ColunaDecl colunasCsQuadroPosicoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codQuadro",
     .tipo = tcChar,
     .tamanho = 2,
     .nulo = tcNotNull,
     .descricao = "Código do quadro de posição"},
    {.nome = "posicao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Posição"},
    {.nome = "codHierarquia", .tipo = tcVarchar, .tamanho = 15, .descricao = "Código da Hierarquia"},
    {.nome = "codDepartamento", .tipo = tcVarchar, .tamanho = 13, .descricao = "Código do Departamento"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do Cargo"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_cs_quadroPosicoes_status",
     .put = "putTipoStatusPosicoes",
     .descricao = "Status"},
    {.nome = "idPessoaOcupante", .tipo = tcInt, .descricao = "ID da Pessoa Ocupante"},
    {.nome = "idPessoaAnterior", .tipo = tcInt, .descricao = "ID da Pessoa Anterior"},
    {.nome = "dataCadastro", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da Geração"},
    {.nome = "dataAtualizacao", .tipo = tcDate, .descricao = "Data da Atualização"},
};

constexpr FkDecl fksCsQuadroPosicoes[] = {
    {.campos = "codHierarquia", .tabela = "hierarquias", .referencias = "codigo"},
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "idPessoaOcupante", .tabela = "pessoas", .referencias = "ID"},
    {.campos = "idPessoaAnterior", .tabela = "pessoas", .referencias = "ID"},
};

constexpr IndexDecl indicesCsQuadroPosicoes[] = {
    {.campos = "idPessoaOcupante", .nome = "idPessoaOcupantecs_quadroP"},
    {.campos = "idPessoaAnterior", .nome = "idPessoaAnteriorcs_quadroP"},
};

constexpr ColunaDecl colunasCsTabelaEmpresas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "tipoInscricao", .tipo = tcVarchar, .tamanho = 1, .descricao = "Tipo de Inscrição"},
    {.nome = "numInscricao", .tipo = tcVarchar, .tamanho = 25, .descricao = "Número de Inscrição"},
    {.nome = "contato1_nome", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome do Contato 1"},
    {.nome = "contato1_posicao", .tipo = tcVarchar, .tamanho = 70, .descricao = "Posicao do Contato 1"},
    {.nome = "contato2_nome", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome do Contato 2"},
    {.nome = "contato2_posicao", .tipo = tcVarchar, .tamanho = 70, .descricao = "Posicao do Contato 2"},
    {.nome = "codMunicipio", .tipo = tcVarchar, .tamanho = 6, .descricao = "Código do Município"},
    {.nome = "codAtividadeEconomica",
     .tipo = tcVarchar,
     .tamanho = 7,
     .descricao = "Código da Atividade Econômica"},
    {.nome = "end_cidade", .tipo = tcVarchar, .tamanho = 70, .descricao = "Cidade"},
    {.nome = "end_uf",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_cs_tab_emp_end_uf",
     .put = "putEstados",
     .descricao = "UF"},
    {.nome = "fone1_ddd", .tipo = tcChar, .tamanho = 2, .descricao = "DDD do Contato 1"},
    {.nome = "fone1_numero", .tipo = tcVarchar, .tamanho = 9, .descricao = "Telefone do Contato 1"},
    {.nome = "fone2_ddd", .tipo = tcChar, .tamanho = 2, .descricao = "DDD do Contato 2"},
    {.nome = "fone2_numero", .tipo = tcVarchar, .tamanho = 9, .descricao = "Telefone do Contato 2"},
};

constexpr FkDecl fksCsTabelaEmpresas[] = {
    {.campos = "codMunicipio", .tabela = "tabela_municipios", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCsPesquisas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "dataInicio", .tipo = tcDate, .descricao = "Data de início"},
    {.nome = "dataFim", .tipo = tcDate, .descricao = "Data de fim"},
    {.nome = "dataReferencia", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de Referência"},
    {.nome = "idPessoaResponsavel", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Pessoa Responsável"},
};

constexpr FkDecl fksCsPesquisas[] = {
    {.campos = "idPessoaResponsavel", .tabela = "pessoas", .referencias = "ID"},
};

constexpr IndexDecl indicesCsPesquisas[] = {
    {.campos = "idPessoaResponsavel", .nome = "idPessoaResponsavelcs_pesq"},
};

constexpr ColunaDecl colunasCsPesquisasCargos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPesquisa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da Pesquisa"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do Cargo"},
};

constexpr FkDecl fksCsPesquisasCargos[] = {
    {.campos = "idPesquisa", .tabela = "cs_pesquisas", .referencias = "id"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCsPesquisasEmpresas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idEmpresa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Empresa"},
    {.nome = "idPesquisa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Pesquisa"},
};

constexpr FkDecl fksCsPesquisasEmpresas[] = {
    {.campos = "idEmpresa", .tabela = "cs_tabela_empresas", .referencias = "id"},
    {.campos = "idPesquisa", .tabela = "cs_pesquisas", .referencias = "id"},
};

constexpr ColunaDecl colunasCsPesquisasValores[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPesquisa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Pesquisa"},
    {.nome = "idEmpresa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da Empresa"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do Cargo"},
    {.nome = "remuneracaoMedia",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .nulo = tcNotNull,
     .descricao = "Remuneração média"},
    {.nome = "remuneracaoMinima",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Remuneração mínima"},
    {.nome = "remuneracaoMaxima",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Remuneração máxima"},
};

constexpr FkDecl fksCsPesquisasValores[] = {
    {.campos = "idPesquisa", .tabela = "cs_pesquisas", .referencias = "id"},
    {.campos = "idEmpresa", .tabela = "cs_tabela_empresas", .referencias = "id"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCsTabelaGraus[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "numGrau", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Valor do grau"},
    {.nome = "minPontos", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Pontuação mínima"},
    {.nome = "maxPontos", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Pontuação máxima"},
};

constexpr ColunaDecl colunasCsTabelaGratificacoes[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "incorporavel",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Incorporável"},
    {.nome = "deduzir_valorIncorporado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_tab_grat_deduz_val",
     .put = "putSimNao",
     .descricao = "Deduzir valor incorporado"},
    {.nome = "inativo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_tab_grat_inativo",
     .put = "putSimNao",
     .descricao = "Inativo"},
    {.nome = "eventoGratificacao",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Evento de gratificação"},
    {.nome = "eventoIncorporado", .tipo = tcChar, .tamanho = 4, .descricao = "Evento de incorporação"},
};

constexpr FkDecl fksCsTabelaGratificacoes[] = {
    {.campos = "eventoGratificacao", .tabela = "fp_eventos", .referencias = "codigo"},
    {.campos = "eventoIncorporado", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCsGratificacoesFuncoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codFuncao", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código da função"},
    {.nome = "codGratificacao",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código da gratificação"},
    {.nome = "codTabelaSalarial",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código da tabela salarial"},
    {.nome = "idClasseTabela", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da classe salarial"},
    {.nome = "numeroStep", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Número do Step"},
    {.nome = "inativo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_grat_func_inativo",
     .put = "putSimNao",
     .descricao = "Inativo"},
};

constexpr FkDecl fksCsGratificacoesFuncoes[] = {
    {.campos = "codFuncao", .tabela = "funcoes", .referencias = "codigo"},
    {.campos = "codGratificacao", .tabela = "cs_tabela_gratificacoes", .referencias = "codigo"},
    {.campos = "codTabelaSalarial", .tabela = "cs_tabela_salarios", .referencias = "codigo"},
    {.campos = "idClasseTabela", .tabela = "cs_salarios_steps", .referencias = "id"},
};

constexpr IndexDecl indicesCsGratificacoesFuncoes[] = {
    {.campos = "codFuncao,codGratificacao", .unico = true},
};

constexpr ColunaDecl colunasCsHistoricoGratificacoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da pessoa"},
    {.nome = "dataIncorporacao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da incorporação"},
    {.nome = "dataDesincorporacao",
     .tipo = tcDate,
     .nulo = tcNotNull,
     .descricao = "Data da desincorporação"},
    {.nome = "valor", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Valor"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do evento"},
    {.nome = "idGratificacaoFuncao", .tipo = tcInt, .descricao = "ID da gratificação da função"},
    {.nome = "idMotivo", .tipo = tcInt, .descricao = "ID do motivo"},
    {.nome = "obs", .tipo = tcText, .descricao = "Observação"},
};

constexpr FkDecl fksCsHistoricoGratificacoes[] = {
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
    {.campos = "idGratificacaoFuncao", .tabela = "cs_gratificacoes_funcoes", .referencias = "id"},
};

constexpr IndexDecl indicesCsHistoricoGratificacoes[] = {
    {.campos = "idPessoa", .nome = "idPessoacs_historico_grati"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "cs_tabela_salarios_Historicos",
     .descricao = "Tabela Salarial",
     .log = "cs_tabela_salarios_h",
     .colunas = colunasCsTabelaSalariosHistoricos},
    {.nome = "cs_salarios_steps_Historicos",
     .descricao = "Tabela de Historico das faixas salariais",
     .log = "cs_salarios_steps_hi",
     .colunas = colunasCsSalariosStepsHistoricos,
     .fks = fksCsSalariosStepsHistoricos},
    {.nome = "cs_quadros",
     .descricao = "Tabela de Quadros",
     .log = "cs_quadros",
     .colunas = colunasCsQuadros,
     .primaryKey = "codigo"},
    {.nome = "cs_quadroPosicoes",
     .descricao = "Tabela Quadro de Posições",
     .log = "cs_quadroposicoes",
     .colunas = colunasCsQuadroPosicoes,
     .fks = fksCsQuadroPosicoes,
     .indices = indicesCsQuadroPosicoes},
    {.nome = "cs_tabela_empresas",
     .descricao = "Tabela de Empresas",
     .log = "cs_tabela_empresas",
     .colunas = colunasCsTabelaEmpresas,
     .fks = fksCsTabelaEmpresas},
    {.nome = "cs_pesquisas",
     .descricao = "Tabela de Pesquisas Salariais",
     .log = "cs_pesquisas",
     .colunas = colunasCsPesquisas,
     .fks = fksCsPesquisas,
     .indices = indicesCsPesquisas},
    {.nome = "cs_pesquisas_cargos",
     .descricao = "Tabela de Cargos das Pesquisas",
     .log = "cs_pesquisas_cargos",
     .colunas = colunasCsPesquisasCargos,
     .fks = fksCsPesquisasCargos},
    {.nome = "cs_pesquisas_empresas",
     .descricao = "Tabela de Empresas das Pesquisas",
     .log = "cs_pesquisas_empresa",
     .colunas = colunasCsPesquisasEmpresas,
     .fks = fksCsPesquisasEmpresas},
    {.nome = "cs_pesquisas_valores",
     .descricao = "Tabela de Valores das Pesquisas",
     .log = "cs_pesquisas_valores",
     .colunas = colunasCsPesquisasValores,
     .fks = fksCsPesquisasValores},
    {.nome = "cs_tabela_graus",
     .descricao = "Tabela de graus dos cargos",
     .log = "cs_tabela_graus",
     .colunas = colunasCsTabelaGraus},
    {.nome = "cs_tabela_gratificacoes",
     .descricao = "Tabela de gratificações",
     .log = "cs_tabela_gratificac",
     .colunas = colunasCsTabelaGratificacoes,
     .primaryKey = "codigo",
     .fks = fksCsTabelaGratificacoes},
    {.nome = "cs_gratificacoes_funcoes",
     .descricao = "Gratificações por função",
     .log = "cs_gratificacoes_fun",
     .colunas = colunasCsGratificacoesFuncoes,
     .fks = fksCsGratificacoesFuncoes,
     .indices = indicesCsGratificacoesFuncoes},
    {.nome = "cs_historico_gratificacoes",
     .descricao = "Composição salarial",
     .log = "cs_historico_gratifi",
     .colunas = colunasCsHistoricoGratificacoes,
     .fks = fksCsHistoricoGratificacoes,
     .indices = indicesCsHistoricoGratificacoes},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasCargosSalariosQuadros{kTabelas};

namespace {

constexpr ColunaDecl colunasCargos0[] = {
    {.nome = "codTabelaSalario", .tipo = tcChar, .tamanho = 4, .descricao = "Código da Tabela Salarial"},
    {.nome = "idHorarioTrabalho", .tipo = tcInt, .descricao = "Horário de Trabalho"},
    {.nome = "idCargaHoraria", .tipo = tcInt, .descricao = "Carga Horária"},
    {.nome = "idClasseTabela", .tipo = tcInt, .descricao = "ID da Tabela de Salários"},
};

constexpr FkDecl fksCargos0[] = {
    {.campos = "codTabelaSalario", .tabela = "cs_tabela_salarios", .referencias = "codigo"},
    {.campos = "idHorarioTrabalho", .tabela = "horariotrabalho", .referencias = "ID"},
    {.campos = "idCargaHoraria", .tabela = "cargahoraria", .referencias = "ID"},
    {.campos = "idClasseTabela", .tabela = "cs_salarios_steps", .referencias = "id"},
};

// A person's salary table and class, columns of its own declaration.
constexpr FkDecl fksPessoas1[] = {
    {.campos = "codTabelaSalario", .tabela = "cs_tabela_salarios", .referencias = "codigo"},
    {.campos = "idClasseTabela", .tabela = "cs_salarios_steps", .referencias = "id"},
};

constexpr ColunaDecl colunasFpPessoasComposicaoSalario1[] = {
    {.nome = "idGratificacaoFuncao", .tipo = tcInt, .descricao = "ID da gratificação da função"},
    {.nome = "idMotivo", .tipo = tcInt, .descricao = "ID do motivo"},
};

constexpr FkDecl fksFpPessoasComposicaoSalario1[] = {
    {.campos = "idGratificacaoFuncao", .tabela = "cs_gratificacoes_funcoes", .referencias = "id"},
};

constexpr AdicaoDecl kAdicoes[] = {
    {.tabela = "cargos",
     .apos = "cs_salarios_steps_Historicos",
     .colunas = colunasCargos0,
     .fks = fksCargos0},
    {.tabela = "pessoas", .apos = "cs_salarios_steps_Historicos", .fks = fksPessoas1},
    {.tabela = "fp_pessoas_composicaoSalario",
     .apos = "cs_gratificacoes_funcoes",
     .colunas = colunasFpPessoasComposicaoSalario1,
     .fks = fksFpPessoasComposicaoSalario1},
};

}  // namespace

const std::span<const AdicaoDecl> kTabelasCargosSalariosQuadrosAdicoes{kAdicoes};

}  // namespace kelpo::core::schema
