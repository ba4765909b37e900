local global = { id = "global_chat", slug = "global_chat", name = "Global chat", max_occupants = 100, creator_type = "admin" }
local user = { id = "userlobby", slug = "userlobby", name = "Player lobby", max_occupants = 20, creator_type = "user" }

local function standing(number, slug, name)
  return {
    id = ("%024x"):format(number),
    slug = slug,
    name = name,
    template_slug = global.slug,
    max_occupants = global.max_occupants,
  }
end

return {
  Templates = { global, user },
  Standing = { standing(1, "commons", "The Commons") },
}
