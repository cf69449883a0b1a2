#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasTabelaCbo[] = {
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 6, .nulo = tcNotNull, .descricao = "Cód CBO"},
    {.nome = "cbo2002", .tipo = tcVarchar, .tamanho = 6, .descricao = "Código CBO 2002"},
    {.nome = "ocupacao", .tipo = tcVarchar, .tamanho = 150, .nulo = tcNotNull, .descricao = "Ocupação CBO"},
    {.nome = "descricao", .tipo = tcText, .descricao = "Descrição família CBO"},
};

constexpr ColunaDecl colunasTabelaCnae[] = {
    {.nome = "Codigo", .tipo = tcVarchar, .tamanho = 8, .nulo = tcNotNull, .descricao = "Cód CNAE"},
    {.nome = "Descricao",
     .tipo = tcVarchar,
     .tamanho = 129,
     .nulo = tcNotNull,
     .descricao = "Descrição CNAE"},
};

constexpr ColunaDecl colunasTabelaMunicipios[] = {
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 6, .nulo = tcNotNull, .descricao = "Cód município"},
    {.nome = "codigoDV", .tipo = tcVarchar, .tamanho = 7, .descricao = "Cód município + DV"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome município"},
    {.nome = "nomeEspecial", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome município s acentos"},
    {.nome = "UF", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Cód UF município"},
    {.nome = "obs", .tipo = tcVarchar, .tamanho = 70, .descricao = "Observação município"},
    {.nome = "capital", .tipo = tcChar, .tamanho = 1, .descricao = "Capital UF"},
};

constexpr ColunaDecl colunasTabelaCursosFormacao[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID curso"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Nome curso"},
    {.nome = "nivel",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_tabela_cursosForm_nivel",
     .put = "putNivelCurso",
     .descricao = "Nível curso"},
};

constexpr ColunaDecl colunasTabelaCid[] = {
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód CID"},
    {.nome = "opc", .tipo = tcChar, .tamanho = 1, .descricao = "Classificação CID"},
    {.nome = "descricao", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Descrição CID"},
    {.nome = "restricaosexo",
     .tipo = tcVarchar,
     .tamanho = 1,
     .valorDefault = "5",
     .descricao = "Restrição por sexo"},
};

constexpr ColunaDecl colunasTabelaGrauescolaridades[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID escolaridade"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Descrição escolaridade"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ordenação grau"},
    {.nome = "codCaged",
     .tipo = tcChar,
     .tamanho = 2,
     .nulo = tcNotNull,
     .check = "chk_tabela_grauEsc_codCaged",
     .put = "putEscolaridadesCaged",
     .descricao = "Cód CAGED"},
    {.nome = "codSagres",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_tabela_grauEsc_codSagres",
     .put = "putEscolaridadesSagres",
     .descricao = "Cód SAGRES"},
    {.nome = "codESocial",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_tabela_grauEsc_codESocial",
     .put = "put_eSocial_grau_instrucao",
     .descricao = "Cód eSocial"},
};

constexpr ColunaDecl colunasTabelaIdiomas[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "Nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome idioma"},
};

constexpr ColunaDecl colunasTabelaCaracteristicas[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "Nome",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Nome característica pessoal"},
};

constexpr IndexDecl indicesTabelaCaracteristicas[] = {
    {.campos = "Nome", .unico = true},
};

constexpr ColunaDecl colunasTabelaAreasGeograficas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID área"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome área"},
    {.nome = "cidade", .tipo = tcVarchar, .tamanho = 50, .descricao = "Cidade área"},
    {.nome = "uf",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_tabela_areasGeograficas_uf",
     .put = "putEstados",
     .descricao = "Estado área"},
    {.nome = "codMunicipio", .tipo = tcVarchar, .tamanho = 6, .descricao = "Cód município"},
};

constexpr FkDecl fksTabelaAreasGeograficas[] = {
    {.campos = "codMunicipio", .tabela = "tabela_municipios", .referencias = "codigo"},
};

constexpr ColunaDecl colunasTabelaHabilidades[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID habilidade"},
    {.nome = "Nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome habilidade"},
    {.nome = "descricao", .tipo = tcText, .descricao = "Descrição da habilidade"},
};

constexpr ColunaDecl colunasBancos[] = {
    {.nome = "Codigo", .tipo = tcChar, .tamanho = 3, .nulo = tcNotNull, .descricao = "Cód banco"},
    {.nome = "digitoVerificador", .tipo = tcChar, .tamanho = 1, .descricao = "DV banco"},
    {.nome = "Nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome banco"},
};

constexpr ColunaDecl colunasAgencias[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID agência"},
    {.nome = "codBanco", .tipo = tcChar, .tamanho = 3, .nulo = tcNotNull, .descricao = "Cód banco"},
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód agência"},
    {.nome = "digitoVerificador", .tipo = tcChar, .tamanho = 1, .descricao = "DV agência"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 40, .nulo = tcNotNull, .descricao = "Nome agência"},
    {.nome = "end_logradouro", .tipo = tcVarchar, .tamanho = 50, .descricao = "End. logradouro agência"},
    {.nome = "end_numero", .tipo = tcVarchar, .tamanho = 6, .descricao = "End. núm agência"},
    {.nome = "end_complemento", .tipo = tcVarchar, .tamanho = 50, .descricao = "End. complemento agência"},
    {.nome = "end_bairro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Bairro agência"},
    {.nome = "end_cidade", .tipo = tcVarchar, .tamanho = 50, .descricao = "Cidade agência"},
    {.nome = "end_uf",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_agencias_end_uf",
     .put = "putEstados",
     .descricao = "UF agência"},
    {.nome = "end_cep", .tipo = tcVarchar, .tamanho = 8, .descricao = "CEP agência"},
    {.nome = "fone_ddd", .tipo = tcChar, .tamanho = 2, .descricao = "DDD agência"},
    {.nome = "fone_numero", .tipo = tcVarchar, .tamanho = 9, .descricao = "Fone agência"},
    {.nome = "digitoObrigatorio",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_agencias_digObrig",
     .put = "putSimNao",
     .descricao = "DV obrigatório na integração "},
};

constexpr FkDecl fksAgencias[] = {
    {.campos = "codBanco", .tabela = "bancos", .referencias = "Codigo"},
};

constexpr IndexDecl indicesAgencias[] = {
    {.campos = "codBanco,codigo", .unico = true},
};

constexpr ColunaDecl colunasTabelaCompetencias[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome competência"},
    {.nome = "tipoCompetencia",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_tabela_comp_tipoComp",
     .put = "putTipoCompetencia",
     .descricao = "Tipo competência"},
    {.nome = "descricao", .tipo = tcText, .descricao = "Descrição da competência"},
};

constexpr ColunaDecl colunasCargahoraria[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID carga horária"},
    {.nome = "descricao",
     .tipo = tcVarchar,
     .tamanho = 25,
     .nulo = tcNotNull,
     .descricao = "Desc carga horária"},
    {.nome = "ch_mensal",
     .tipo = tcDecimal,
     .tamanho = 10,
     .precisao = 2,
     .nulo = tcNotNull,
     .valorDefault = "0.00",
     .descricao = "Horas mensal"},
    {.nome = "ch_semanal",
     .tipo = tcDecimal,
     .tamanho = 10,
     .precisao = 2,
     .nulo = tcNotNull,
     .valorDefault = "0.00",
     .descricao = "Horas semanal"},
    {.nome = "ch_dsr",
     .tipo = tcDecimal,
     .tamanho = 10,
     .precisao = 2,
     .nulo = tcNotNull,
     .valorDefault = "0.00",
     .descricao = "Horas DSR"},
};

constexpr ColunaDecl colunasNiveisAlcadas[] = {
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 16, .nulo = tcNotNull, .descricao = "Código do nível"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome do nível"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_niveis_alcadas_status",
     .put = "putStatus",
     .descricao = "Situação do nível"},
};

constexpr ColunaDecl colunasTipoLogradouro[] = {
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 3,
     .nulo = tcNotNull,
     .descricao = "Identificador do registro"},
    {.nome = "sigla", .tipo = tcVarchar, .tamanho = 4, .descricao = "Sigla do tipo de logradouro"},
    {.nome = "descricao", .tipo = tcVarchar, .tamanho = 80, .descricao = "Descrição do tipo de logradouro"},
};

constexpr IndexDecl indicesTipoLogradouro[] = {
    {.campos = "codigo", .unico = true, .constraint = true},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "tabela_Cbo",
     .descricao = "Tab. CBO",
     .log = "tabela_cbo",
     .modulo = "@geral",
     .colunas = colunasTabelaCbo,
     .primaryKey = "codigo"},
    {.nome = "tabela_Cnae",
     .descricao = "Tabela CNAE",
     .log = "tabela_cnae",
     .modulo = "@geral",
     .colunas = colunasTabelaCnae,
     .primaryKey = "Codigo"},
    {.nome = "tabela_municipios",
     .descricao = "Tabela municípios",
     .log = "tabela_municipios",
     .modulo = "@geral",
     .colunas = colunasTabelaMunicipios,
     .primaryKey = "codigo"},
    {.nome = "tabela_cursosFormacao",
     .descricao = "Tabela cursos formação",
     .log = "tabela_cursosformaca",
     .modulo = "@geral",
     .colunas = colunasTabelaCursosFormacao},
    {.nome = "tabela_cid",
     .descricao = "Tabela CID",
     .log = "tabela_cid",
     .modulo = "@geral",
     .colunas = colunasTabelaCid,
     .primaryKey = "codigo"},
    {.nome = "tabela_grauescolaridades",
     .descricao = "Tabela graus escolaridade",
     .log = "tabela_grauescolarid",
     .modulo = "@geral",
     .colunas = colunasTabelaGrauescolaridades},
    {.nome = "tabela_Idiomas",
     .descricao = "Tabela idiomas",
     .log = "tabela_idiomas",
     .modulo = "@geral",
     .colunas = colunasTabelaIdiomas},
    {.nome = "tabela_Caracteristicas",
     .descricao = "Tabela de características pessoais",
     .log = "tabela_caracteristic",
     .modulo = "@geral",
     .colunas = colunasTabelaCaracteristicas,
     .indices = indicesTabelaCaracteristicas},
    {.nome = "tabela_areasGeograficas",
     .descricao = "Tabela áreas geográficas",
     .log = "tabela_areasgeografi",
     .modulo = "@geral",
     .colunas = colunasTabelaAreasGeograficas,
     .fks = fksTabelaAreasGeograficas},
    {.nome = "tabela_Habilidades",
     .descricao = "Tabela habilidades pessoais",
     .log = "tabela_habilidades",
     .modulo = "@geral",
     .colunas = colunasTabelaHabilidades},
    {.nome = "bancos",
     .descricao = "Tabela bancos",
     .log = "bancos",
     .modulo = "@geral",
     .colunas = colunasBancos,
     .primaryKey = "Codigo"},
    {.nome = "agencias",
     .descricao = "Tabela agências",
     .log = "agencias",
     .modulo = "@geral",
     .colunas = colunasAgencias,
     .fks = fksAgencias,
     .indices = indicesAgencias},
    {.nome = "tabela_competencias",
     .descricao = "Tabela competências pessoais",
     .log = "tabela_competencias",
     .modulo = "@geral",
     .colunas = colunasTabelaCompetencias},
    {.nome = "cargahoraria",
     .descricao = "Tabela carga horária",
     .log = "cargahoraria",
     .modulo = "@geral",
     .colunas = colunasCargahoraria},
    {.nome = "niveis_alcadas",
     .descricao = "Níveis de alçada de decisão (hierarquia funcional)",
     .log = "niveis_alcadas",
     .modulo = "@geral",
     .colunas = colunasNiveisAlcadas,
     .primaryKey = "codigo"},
    {.nome = "tipo_logradouro",
     .descricao = "Relação de tipos de logradouros",
     .log = "tipo_logradouro",
     .modulo = "@geral",
     .colunas = colunasTipoLogradouro,
     .indices = indicesTipoLogradouro},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasReferencia{kTabelas};

}  // namespace kelpo::core::schema
