#include "core/schema/ColunasComuns.h"
#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasPessoasCompetencias[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "IdPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador"},
    {.nome = "IdCompetencia", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id tab competências"},
    {.nome = "dataInicio", .tipo = tcDate, .descricao = "Data de início"},
};

constexpr FkDecl fksPessoasCompetencias[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idCompetencia", .tabela = "tabela_competencias", .referencias = "ID"},
};

constexpr IndexDecl indicesPessoasCompetencias[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_competenci"},
};

constexpr ColunaDecl colunasPessoasHabilidades[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "IdPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador"},
    {.nome = "IdHabilidade", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id tab habilidades"},
    {.nome = "dataInicio", .tipo = tcDate, .descricao = "Data de início"},
};

constexpr FkDecl fksPessoasHabilidades[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idHabilidade", .tabela = "tabela_Habilidades", .referencias = "ID"},
};

constexpr IndexDecl indicesPessoasHabilidades[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_habilidade"},
};

constexpr ColunaDecl colunasPessoasIdiomas[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "IdPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador"},
    {.nome = "IdIdioma", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id tab idiomas"},
    {.nome = "nivel", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Nível Idioma"},
    {.nome = "dataInicio", .tipo = tcDate, .descricao = "Data de início"},
};

constexpr FkDecl fksPessoasIdiomas[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idIdioma", .tabela = "tabela_Idiomas", .referencias = "ID"},
};

constexpr IndexDecl indicesPessoasIdiomas[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_idiomas"},
};

constexpr ColunaDecl colunasPessoasCaracteristicas[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "IdPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador"},
    {.nome = "IdCaracteristica", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id tab idiomas"},
    {.nome = "peso",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Peso percentual da característica"},
};

constexpr FkDecl fksPessoasCaracteristicas[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idCaracteristica", .tabela = "tabela_Caracteristicas", .referencias = "ID"},
};

constexpr IndexDecl indicesPessoasCaracteristicas[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_caracteris"},
};

constexpr ColunaDecl colunasPessoasExperiencias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do colaborador"},
    {.nome = "nomeEmpresa",
     .tipo = tcVarchar,
     .tamanho = 70,
     .nulo = tcNotNull,
     .descricao = "Nome da empresa"},
    {.nome = "entradaMes", .tipo = tcInt, .descricao = "Mês de entrada"},
    {.nome = "entradaAno", .tipo = tcInt, .descricao = "Ano de entrada"},
    {.nome = "saidaMes", .tipo = tcInt, .descricao = "Mês de saída"},
    {.nome = "saidaAno", .tipo = tcInt, .descricao = "Ano de saída"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .descricao = "Código do cargo"},
    {.nome = "nomeCargo", .tipo = tcVarchar, .tamanho = 30, .descricao = "Nome do cargo"},
    {.nome = "atividadesExercidas", .tipo = tcText, .descricao = "Atividades Exerc. pelo colaborador"},
    {.nome = "paisempresa", .tipo = tcVarchar, .tamanho = 100, .descricao = "País da empresa"},
};

constexpr FkDecl fksPessoasExperiencias[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
};

constexpr IndexDecl indicesPessoasExperiencias[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_experienci"},
};

constexpr ColunaDecl colunasPessoasCursos[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "IdPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Nome curso"},
    {.nome = "dataInicio", .tipo = tcDate, .descricao = "Dt Inicial curso"},
    {.nome = "dataTermino", .tipo = tcDate, .descricao = "Dt final curso"},
    {.nome = "nivelCurso",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_pessoas_cursos_NivelCurso",
     .put = "putNivelCurso",
     .descricao = "Nível curso"},
    {.nome = "idEscolaridadeTermino", .tipo = tcInt, .descricao = "Id esc ao término"},
    {.nome = "idCursoFormacao", .tipo = tcInt, .descricao = "Id curso formação"},
    {.nome = "paiscurso",
     .tipo = tcVarchar,
     .tamanho = 100,
     .check = "chk_pessoas_cursos_PaisCurso",
     .put = "putPaises",
     .descricao = "País do curso"},
};

constexpr FkDecl fksPessoasCursos[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idEscolaridadeTermino", .tabela = "tabela_grauescolaridades", .referencias = "ID"},
    {.campos = "idCursoFormacao", .tabela = "tabela_cursosFormacao", .referencias = "ID"},
};

constexpr IndexDecl indicesPessoasCursos[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_cursos"},
};

constexpr auto colunasPessoasCursosFormacaoAnexos = colunas(
    {
        {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
        {.nome = "idPessoa_cursoFormacao",
         .tipo = tcInt,
         .nulo = tcNotNull,
         .descricao = "ID curso formação da pessoa"},
    },
    kColunasAnexo);

constexpr FkDecl fksPessoasCursosFormacaoAnexos[] = {
    {.campos = "idPessoa_cursoFormacao",
     .tabela = "pessoas_cursos",
     .referencias = "ID",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasPessoasFotos[] = {
    {.nome = "IdPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID colaborador"},
    {.nome = "foto", .tipo = tcBlob, .descricao = "Foto colaborador"},
};

constexpr FkDecl fksPessoasFotos[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
};

constexpr ColunaDecl colunasPessoasDependentes[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 32, .descricao = "Matrícula da certidão"},
    {.nome = "IDPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID colaborador"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 40, .nulo = tcNotNull, .descricao = "Nome dependente"},
    {.nome = "sexo", .tipo = tcChar, .tamanho = 1, .descricao = "Sexo dependente"},
    {.nome = "cpf", .tipo = tcVarchar, .tamanho = 11, .descricao = "CPF dependente"},
    {.nome = "grauParentesco", .tipo = tcChar, .tamanho = 1, .descricao = "Grau parentesco dependente"},
    {.nome = "dataNascimento", .tipo = tcDate, .descricao = "Dt nasc  dependente"},
    {.nome = "localNascimento", .tipo = tcVarchar, .tamanho = 50, .descricao = "Local nasc dependente"},
    {.nome = "cartorio_nome", .tipo = tcVarchar, .tamanho = 50, .descricao = "Cartório dependente"},
    {.nome = "cartorio_numeroRegistro",
     .tipo = tcVarchar,
     .tamanho = 7,
     .descricao = "Núm registro dependente"},
    {.nome = "cartorio_numeroLivro", .tipo = tcVarchar, .tamanho = 5, .descricao = "Núm livro dependente"},
    {.nome = "cartorio_numeroFolha", .tipo = tcVarchar, .tamanho = 5, .descricao = "Núm folha dependente"},
    {.nome = "invalido",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Dependente inválido"},
    {.nome = "salarioFamilia",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Dependente salário familia"},
    {.nome = "impostoRenda",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Dependente iR"},
    {.nome = "dataEntrada", .tipo = tcDate, .descricao = "Dt entrada dependente"},
    {.nome = "dataVacina", .tipo = tcDate, .descricao = "Dt vacina dependente"},
    {.nome = "dataDeclaracaoEscolar", .tipo = tcDate, .descricao = "Dt declaração escolar"},
    {.nome = "dataBaixaSalarioFamilia", .tipo = tcDate, .descricao = "Dt  baixa SF"},
    {.nome = "dataBaixaImpostoRenda", .tipo = tcDate, .descricao = "Dt baixa IR"},
    {.nome = "idEscolaridade", .tipo = tcInt, .descricao = "ID escolaridade dependente"},
    {.nome = "cursando",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Cursando para verificacao de universitário"},
    {.nome = "guardaJudicial",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Guarda judicial"},
    {.nome = "dataAlteracao", .tipo = tcDate, .descricao = "Dt alteração dependente"},
    {.nome = "nomePai", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome Pai dependente"},
    {.nome = "nomeMae", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome Mãe dependente"},
    {.nome = "tipoDependente", .tipo = tcVarchar, .tamanho = 2, .descricao = "Tipo Dependente eSocial"},
    {.nome = "descTipo", .tipo = tcVarchar, .tamanho = 100, .descricao = "Descrição da dependência"},
    {.nome = "IDpensionista", .tipo = tcInt, .descricao = "ID tab pensionista"},
};

constexpr FkDecl fksPessoasDependentes[] = {
    {.campos = "IDPessoa", .tabela = "pessoas", .referencias = "ID", .onDelete = tfCascade},
    {.campos = "idEscolaridade", .tabela = "tabela_grauescolaridades", .referencias = "ID"},
};

constexpr IndexDecl indicesPessoasDependentes[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_dependente"},
};

constexpr auto colunasPessoasAnexos = colunas(
    {
        {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
        {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID pessoa"},
    },
    kColunasAnexo);

constexpr FkDecl fksPessoasAnexos[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID", .onDelete = tfCascade},
};

constexpr IndexDecl indicesPessoasAnexos[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_anexos"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "pessoas_competencias",
     .descricao = "Colaboradores - Competências",
     .log = "pessoas_competencias",
     .modulo = "@geral",
     .colunas = colunasPessoasCompetencias,
     .fks = fksPessoasCompetencias,
     .indices = indicesPessoasCompetencias},
    {.nome = "pessoas_habilidades",
     .descricao = "Colaboradores - Habilidades",
     .log = "pessoas_habilidades",
     .modulo = "@geral",
     .colunas = colunasPessoasHabilidades,
     .fks = fksPessoasHabilidades,
     .indices = indicesPessoasHabilidades},
    {.nome = "pessoas_idiomas",
     .descricao = "Colaboradores - Idiomas",
     .log = "pessoas_idiomas",
     .modulo = "@geral",
     .colunas = colunasPessoasIdiomas,
     .fks = fksPessoasIdiomas,
     .indices = indicesPessoasIdiomas},
    {.nome = "pessoas_caracteristicas",
     .descricao = "Colaboradores - Características",
     .log = "pessoas_caracteristi",
     .modulo = "@geral",
     .colunas = colunasPessoasCaracteristicas,
     .fks = fksPessoasCaracteristicas,
     .indices = indicesPessoasCaracteristicas},
    {.nome = "pessoas_experiencias",
     .descricao = "Tabela de experiências profissionais do colaborador",
     .log = "pessoas_experiencias",
     .modulo = "@geral",
     .colunas = colunasPessoasExperiencias,
     .fks = fksPessoasExperiencias,
     .indices = indicesPessoasExperiencias},
    {.nome = "pessoas_cursos",
     .descricao = "Colaboradores - Cursos",
     .log = "pessoas_cursos",
     .modulo = "@geral",
     .colunas = colunasPessoasCursos,
     .fks = fksPessoasCursos,
     .indices = indicesPessoasCursos},
    {.nome = "pessoas_cursosFormacao_anexos",
     .descricao = "Colaboradores - Anexos dos Cursos",
     .modulo = "@geral",
     .colunas = colunasPessoasCursosFormacaoAnexos,
     .fks = fksPessoasCursosFormacaoAnexos},
    {.nome = "pessoas_fotos",
     .descricao = "Colaboradores - Fotos",
     .modulo = "@geral",
     .colunas = colunasPessoasFotos,
     .primaryKey = "idPessoa",
     .fks = fksPessoasFotos},
    {.nome = "pessoas_dependentes",
     .descricao = "Colaboradores - Dependentes",
     .log = "pessoas_dependentes",
     .modulo = "@geral",
     .colunas = colunasPessoasDependentes,
     .fks = fksPessoasDependentes,
     .indices = indicesPessoasDependentes},
    {.nome = "pessoas_anexos",
     .descricao = "Tabela de arquivos anexos",
     .modulo = "@geral",
     .colunas = colunasPessoasAnexos,
     .fks = fksPessoasAnexos,
     .indices = indicesPessoasAnexos},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasPerfilPessoas{kTabelas};

}  // namespace kelpo::core::schema
